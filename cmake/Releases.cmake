# The program's releases, as the AppStream metainfo lists them (newest
# first), read once at configure time: the package's changelog, the manual
# page's date and the package's file dates all come from them, so that a
# package built twice from the same sources is the same to the byte.

# Each release's version, date (YYYY-MM-DD) and notes: the paragraphs and
# list items of its description, as plain text, one per line. Everything that
# reads the metainfo reads it here, and takes the first release as the newest:
# a release listed out of order stops the configure, since the program would
# otherwise show one release's date and the packages another's.
function(tarvelle_read_releases metainfo out_versions)
  file(READ ${metainfo} xml)
  set(versions "")
  set(newer "")
  while(TRUE)
    string(FIND "${xml}" "<release " start)
    if(start EQUAL -1)
      break()
    endif()
    string(SUBSTRING "${xml}" ${start} -1 xml)
    string(FIND "${xml}" ">" tag_end)
    string(SUBSTRING "${xml}" 0 ${tag_end} tag)
    if(NOT tag MATCHES "version=\"([^\"]+)\"")
      message(FATAL_ERROR "${metainfo}: a release without a version")
    endif()
    set(version ${CMAKE_MATCH_1})
    if(NOT tag MATCHES "date=\"([0-9][0-9][0-9][0-9]-[0-9][0-9]-[0-9][0-9])\"")
      message(FATAL_ERROR "${metainfo}: release ${version} has no date YYYY-MM-DD")
    endif()
    set(date ${CMAKE_MATCH_1})
    if(NOT newer STREQUAL "" AND (NOT version VERSION_LESS newer OR date STRGREATER newer_date))
      message(FATAL_ERROR "${metainfo}: release ${version} (${date}) is listed below release ${newer} "
                          "(${newer_date}) but is not older: list the releases newest first")
    endif()
    set(newer ${version})
    set(newer_date ${date})
    set(notes "")
    if(NOT tag MATCHES "/$")
      string(FIND "${xml}" "</release>" body_end)
      string(SUBSTRING "${xml}" 0 ${body_end} body)
      # Each paragraph and list item becomes one line of plain text.
      string(REGEX REPLACE "[ \t\r\n]+" " " body "${body}")
      string(REGEX REPLACE "</(p|li)>" "\n" body "${body}")
      string(REGEX REPLACE "<[^>]*>" "" body "${body}")
      string(REGEX REPLACE " *\n *" "\n" body "${body}")
      string(STRIP "${body}" notes)
      foreach(entity "&lt;=<" "&gt;=>" "&quot;=\"" "&apos;='" "&amp;=&")
        string(REGEX MATCH "^([^=]+)=(.*)$" _ "${entity}")
        string(REPLACE "${CMAKE_MATCH_1}" "${CMAKE_MATCH_2}" notes "${notes}")
      endforeach()
    endif()
    list(APPEND versions ${version})
    set(TARVELLE_RELEASE_${version}_DATE ${date} PARENT_SCOPE)
    set(TARVELLE_RELEASE_${version}_NOTES "${notes}" PARENT_SCOPE)
    string(LENGTH "${tag}" skip)
    string(SUBSTRING "${xml}" ${skip} -1 xml)
  endwhile()
  if(NOT versions)
    message(FATAL_ERROR "${metainfo} lists no release")
  endif()
  set(${out_versions} ${versions} PARENT_SCOPE)
endfunction()

# A date YYYY-MM-DD at midnight UTC, as seconds since 1970 and as RFC 5322
# text ("Mon, 14 Dec 2026 00:00:00 +0000").
function(tarvelle_release_time date out_epoch out_rfc5322)
  execute_process(COMMAND date -u -d "${date} 00:00:00 UTC" +%s
                  OUTPUT_VARIABLE epoch OUTPUT_STRIP_TRAILING_WHITESPACE COMMAND_ERROR_IS_FATAL ANY)
  execute_process(COMMAND date -u -d "@${epoch}" -R
                  OUTPUT_VARIABLE rfc5322 OUTPUT_STRIP_TRAILING_WHITESPACE COMMAND_ERROR_IS_FATAL ANY)
  set(${out_epoch} ${epoch} PARENT_SCOPE)
  set(${out_rfc5322} "${rfc5322}" PARENT_SCOPE)
endfunction()

# `text` wrapped into lines of at most `width` characters, the first begun
# with `first_indent` and the others with `indent`.
function(tarvelle_wrap text width first_indent indent out)
  string(REPLACE ";" "\\;" text "${text}")
  string(REPLACE " " ";" words "${text}")
  set(wrapped "")
  set(line "${first_indent}")
  set(line_indent "${first_indent}")
  foreach(word IN LISTS words)
    string(LENGTH "${line} ${word}" length)
    if(line STREQUAL line_indent)
      string(APPEND line "${word}")
    elseif(length GREATER width)
      string(APPEND wrapped "${line}\n")
      set(line "${indent}${word}")
      set(line_indent "${indent}")
    else()
      string(APPEND line " ${word}")
    endif()
  endforeach()
  set(${out} "${wrapped}${line}\n" PARENT_SCOPE)
endfunction()

# Writes a Debian changelog of the releases to `output`: one entry a
# release, newest first, each note a bullet. Each version carries `suffix`,
# and each entry names `distribution`. debian/changelog is written so
# (packaging/linux/debian-changelog.cmake).
function(tarvelle_write_debian_changelog metainfo package maintainer suffix distribution output)
  tarvelle_read_releases(${metainfo} versions)
  set(changelog "")
  foreach(version IN LISTS versions)
    tarvelle_release_time(${TARVELLE_RELEASE_${version}_DATE} epoch rfc5322)
    set(notes "${TARVELLE_RELEASE_${version}_NOTES}")
    if(notes STREQUAL "")
      set(notes "Release ${version}.")
    endif()
    if(NOT changelog STREQUAL "")
      string(APPEND changelog "\n")
    endif()
    string(APPEND changelog "${package} (${version}${suffix}) ${distribution}; urgency=medium\n\n")
    string(REPLACE ";" "\\;" notes "${notes}")
    string(REPLACE "\n" ";" notes "${notes}")
    foreach(note IN LISTS notes)
      tarvelle_wrap("${note}" 78 "  * " "    " bullet)
      string(APPEND changelog "${bullet}")
    endforeach()
    string(APPEND changelog "\n -- ${maintainer}  ${rfc5322}\n")
  endforeach()
  file(WRITE ${output} "${changelog}")
endfunction()
