# Gathers the page's folder anew (cmake -P, as the build's last step): each
# file of FILE_LIST, a line "PATH=SOURCE" for each, copied to PAGE_DIR/PATH;
# the program packed beside itself by GZIP (tarvelle.wasm.gz), which the page
# inflates as it streams in; index.html written from PAGE_SHELL, carrying
# SUMMARY; and sw.js
# from WORKER, naming the files a visit needs and a cache named after
# VERSION and the release.
#
# A page names each of its files by an address that carries the file's
# digest (page.css?v=1a2b3c4d5e6f): the address changes with the file and
# only then, so that no cache of a browser or a server, nor a server that
# answers by date, can hand one release's page another release's file.
cmake_minimum_required(VERSION 3.25)
# What a digest is cut to: twelve hex digits, 48 bits, tell apart any two
# releases a server will ever hold.
set(DIGEST_LENGTH 12)
# The files of the folder that a visit never asks for: the readers' texts.
set(READERS_FILES_REGEX "^(licenses/.*|LICENSE\\.txt|README\\.txt)$")
# The files that name others, in an order in which each comes after those it
# names: the style sheet names the title bars' face, the manifest the icons.
set(NAMING_FILES page.css manifest.webmanifest)

file(REMOVE_RECURSE ${PAGE_DIR})
file(STRINGS ${FILE_LIST} entries)
set(paths "")
foreach(entry IN LISTS entries)
  string(FIND "${entry}" "=" split)
  string(SUBSTRING "${entry}" 0 ${split} path)
  math(EXPR split "${split} + 1")
  string(SUBSTRING "${entry}" ${split} -1 source)
  cmake_path(GET path PARENT_PATH folder)
  file(MAKE_DIRECTORY ${PAGE_DIR}/${folder})
  file(COPY_FILE ${source} ${PAGE_DIR}/${path})
  list(APPEND paths ${path})
endforeach()

# gzip's best, with no name or date in its header: the same bytes from the
# same program.
execute_process(COMMAND ${GZIP} -9 -n -c ${PAGE_DIR}/tarvelle.wasm OUTPUT_FILE ${PAGE_DIR}/tarvelle.wasm.gz
                COMMAND_ERROR_IS_FATAL ANY)
list(APPEND paths tarvelle.wasm.gz)

function(digest_of path out)
  file(SHA256 ${PAGE_DIR}/${path} digest)
  string(SUBSTRING ${digest} 0 ${DIGEST_LENGTH} digest)
  set(${out} ${digest} PARENT_SCOPE)
endfunction()

# Every quoted mention of a file of the folder in FILE ("page.css", or
# "icons/192.png" in the manifest) becomes that file's address.
function(address_files file)
  file(READ ${file} text)
  foreach(path IN LISTS paths)
    string(FIND "${text}" "\"${path}\"" at)
    if(at GREATER -1)
      digest_of(${path} digest)
      string(REPLACE "\"${path}\"" "\"${path}?v=${digest}\"" text "${text}")
    endif()
  endforeach()
  file(WRITE ${file} "${text}")
endfunction()

foreach(path IN LISTS NAMING_FILES)
  address_files(${PAGE_DIR}/${path})
endforeach()

# The release: every file a visit needs, the shell's and the worker's
# sources, and the version. The shell names it, the worker is registered
# under it (a new address, which no cache holds yet, whenever it changes)
# and keeps the files in a cache named after it.
list(SORT paths)
set(visited ${paths})
list(FILTER visited EXCLUDE REGEX "${READERS_FILES_REGEX}")
set(digests "${VERSION}\n")
foreach(path IN LISTS visited)
  file(SHA256 ${PAGE_DIR}/${path} digest)
  string(APPEND digests "${digest}  ${path}\n")
endforeach()
foreach(source IN ITEMS ${PAGE_SHELL} ${WORKER})
  file(SHA256 ${source} digest)
  string(APPEND digests "${digest}  ${source}\n")
endforeach()
string(SHA256 TARVELLE_RELEASE "${digests}")
string(SUBSTRING ${TARVELLE_RELEASE} 0 ${DIGEST_LENGTH} TARVELLE_RELEASE)

# The shell names the release, the cache the worker keeps it in, and the
# program's packed and plain sizes for the progress bar, which counts what
# arrives.
set(TARVELLE_VERSION ${VERSION})
set(TARVELLE_SUMMARY "${SUMMARY}")
set(TARVELLE_PAGE_CACHE "tarvelle-${VERSION}-${TARVELLE_RELEASE}")
file(SIZE ${PAGE_DIR}/tarvelle.wasm.gz TARVELLE_PROGRAM_BYTES)
file(SIZE ${PAGE_DIR}/tarvelle.wasm TARVELLE_PLAIN_PROGRAM_BYTES)
configure_file(${PAGE_SHELL} ${PAGE_DIR}/index.html @ONLY)
address_files(${PAGE_DIR}/index.html)
list(APPEND paths index.html)
list(SORT paths)

# The worker keeps the shell, and each other file a visit needs by its
# address; the program in the form the page will take, packed or plain.
set(addresses "")
foreach(path IN LISTS visited)
  digest_of(${path} digest)
  if(path STREQUAL "tarvelle.wasm.gz")
    set(TARVELLE_PACKED_PROGRAM "./${path}?v=${digest}")
  elseif(path STREQUAL "tarvelle.wasm")
    set(TARVELLE_PLAIN_PROGRAM "./${path}?v=${digest}")
  else()
    list(APPEND addresses "  './${path}?v=${digest}',")
  endif()
endforeach()
list(JOIN addresses "\n" TARVELLE_PAGE_FILE_LIST)
configure_file(${WORKER} ${PAGE_DIR}/sw.js @ONLY)
list(APPEND paths sw.js)

# Readable by every server, executable by none.
foreach(path IN LISTS paths)
  file(CHMOD ${PAGE_DIR}/${path} PERMISSIONS OWNER_READ OWNER_WRITE GROUP_READ WORLD_READ)
endforeach()
