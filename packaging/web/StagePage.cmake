# Gathers the page's folder anew (cmake -P, as the build's last step): each
# file of FILE_LIST, a line "PATH=SOURCE" for each, copied to PAGE_DIR/PATH;
# index.html written from PAGE_SHELL, naming the program's size for its
# progress bar and carrying SUMMARY; and sw.js from WORKER, naming every other file of the
# folder, and a cache named after VERSION and the files' contents.
cmake_minimum_required(VERSION 3.25)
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
  # Readable by every server, executable by none.
  file(COPY_FILE ${source} ${PAGE_DIR}/${path})
  file(CHMOD ${PAGE_DIR}/${path} PERMISSIONS OWNER_READ OWNER_WRITE GROUP_READ WORLD_READ)
  list(APPEND paths ${path})
endforeach()

set(TARVELLE_VERSION ${VERSION})
set(TARVELLE_SUMMARY "${SUMMARY}")
file(SIZE ${PAGE_DIR}/tarvelle.wasm TARVELLE_PROGRAM_BYTES)
configure_file(${PAGE_SHELL} ${PAGE_DIR}/index.html @ONLY)
list(APPEND paths index.html)
list(SORT paths)

# The cache's name changes with any file, so that a browser replaces what
# it keeps of the page when the page changes, not only between releases.
set(digests "")
foreach(path IN LISTS paths)
  file(SHA256 ${PAGE_DIR}/${path} digest)
  string(APPEND digests "${digest}  ${path}\n")
endforeach()
string(SHA256 digest "${digests}")
string(SUBSTRING ${digest} 0 12 digest)
set(TARVELLE_PAGE_CACHE "tarvelle-${VERSION}-${digest}")
list(TRANSFORM paths PREPEND "  './" OUTPUT_VARIABLE quoted)
list(TRANSFORM quoted APPEND "',")
list(JOIN quoted "\n" TARVELLE_PAGE_FILE_LIST)
configure_file(${WORKER} ${PAGE_DIR}/sw.js @ONLY)
