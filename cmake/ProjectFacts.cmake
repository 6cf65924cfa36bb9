# What names and dates Tarvelle wherever it is built, packaged or checked,
# each set here alone: the application id, and the releases the AppStream
# metainfo lists (cmake/Releases.cmake), whose newest one dates the About
# window, the manual page, the version resource and every file of the zips
# (a Debian package's files are dated at its build, debian-release.cmake),
# and whose year is the copyright notice's. The metainfo must list them newest
# first, or this stops. The metainfo also holds who makes Tarvelle, how
# to reach them, its home page and its one-line summary; the browsers the
# page is made for are named here. The files that carry a fact before any
# build reads it (debian/, the README) are held to these by the
# facts_match_sources test.
#
# The build includes it; the package checks ask it for shell assignments:
#
#   cmake -P cmake/ProjectFacts.cmake     TARVELLE_APP_ID=... and so on
include_guard(GLOBAL)
if(CMAKE_SCRIPT_MODE_FILE STREQUAL CMAKE_CURRENT_LIST_FILE)
  cmake_minimum_required(VERSION 3.25)
endif()
include(${CMAKE_CURRENT_LIST_DIR}/Releases.cmake)

# Our reverse-DNS application id: the desktop entry, the AppStream metainfo,
# the icons and the Windows manifest's assembly are all named after it.
set(TARVELLE_APP_ID io.github.tarvelle.Tarvelle)
cmake_path(SET TARVELLE_METAINFO NORMALIZE ${CMAKE_CURRENT_LIST_DIR}/../packaging/${TARVELLE_APP_ID}.metainfo.xml)
tarvelle_read_releases(${TARVELLE_METAINFO} TARVELLE_RELEASES)
list(GET TARVELLE_RELEASES 0 TARVELLE_NEWEST_RELEASE)
set(TARVELLE_RELEASE_DATE ${TARVELLE_RELEASE_${TARVELLE_NEWEST_RELEASE}_DATE})
tarvelle_release_time(${TARVELLE_RELEASE_DATE} TARVELLE_RELEASE_EPOCH _)
string(SUBSTRING ${TARVELLE_RELEASE_DATE} 0 4 TARVELLE_RELEASE_YEAR)

# The text of the metainfo's first element that PATTERN matches, whose
# first group is the text.
function(tarvelle_metainfo_text pattern out)
  file(READ ${TARVELLE_METAINFO} xml)
  if(NOT xml MATCHES "${pattern}")
    message(FATAL_ERROR "${TARVELLE_METAINFO} has no ${pattern}")
  endif()
  set(${out} "${CMAKE_MATCH_1}" PARENT_SCOPE)
endfunction()
tarvelle_metainfo_text("<summary>([^<]+)</summary>" TARVELLE_SUMMARY)
# Debian's synopsis and the manual page's name line: the summary as part of
# a sentence.
string(SUBSTRING "${TARVELLE_SUMMARY}" 0 1 initial)
string(SUBSTRING "${TARVELLE_SUMMARY}" 1 -1 rest)
string(TOLOWER "${initial}" initial)
set(TARVELLE_SYNOPSIS "${initial}${rest}")
unset(initial)
unset(rest)
tarvelle_metainfo_text("<developer_name>([^<]+)</developer_name>" TARVELLE_MAINTAINER)
# Older AppStream readers (Debian 12's) take developer_name, newer ones the
# developer's name: both must be one.
tarvelle_metainfo_text("<developer [^>]*>[ \n]*<name>([^<]+)</name>" developer)
if(NOT developer STREQUAL TARVELLE_MAINTAINER)
  message(FATAL_ERROR "${TARVELLE_METAINFO}: the developer's name '${developer}' is not its developer_name "
                      "'${TARVELLE_MAINTAINER}'")
endif()
# The copyright notices the program and its Windows files show name the
# makers without the article: "Copyright © 2026 Tarvelle developers".
string(REGEX REPLACE "^The " "" TARVELLE_COPYRIGHT_HOLDER "${TARVELLE_MAINTAINER}")
tarvelle_metainfo_text("<update_contact>([^<]+)</update_contact>" TARVELLE_CONTACT)
tarvelle_metainfo_text("<url type=\"homepage\">([^<]+)</url>" TARVELLE_HOMEPAGE)
# The About window shows the home page as its bare host name.
string(REGEX REPLACE "^[a-z]+://([^/]+)/?$" "\\1" TARVELLE_WEB_ADDRESS "${TARVELLE_HOMEPAGE}")

# The browsers the page is made for, as the page and its documents name them.
set(TARVELLE_BROWSERS Chrome Edge Firefox Safari)
list(POP_BACK TARVELLE_BROWSERS last)
list(JOIN TARVELLE_BROWSERS ", " TARVELLE_BROWSER_LIST)
string(APPEND TARVELLE_BROWSER_LIST " or ${last}")
unset(last)
unset(developer)

if(CMAKE_SCRIPT_MODE_FILE STREQUAL CMAKE_CURRENT_LIST_FILE)
  list(JOIN TARVELLE_RELEASES " " TARVELLE_RELEASES)
  foreach(fact TARVELLE_APP_ID TARVELLE_METAINFO TARVELLE_RELEASES TARVELLE_NEWEST_RELEASE TARVELLE_RELEASE_DATE
               TARVELLE_RELEASE_EPOCH TARVELLE_RELEASE_YEAR TARVELLE_SUMMARY TARVELLE_SYNOPSIS TARVELLE_MAINTAINER
               TARVELLE_COPYRIGHT_HOLDER TARVELLE_CONTACT TARVELLE_HOMEPAGE TARVELLE_WEB_ADDRESS TARVELLE_BROWSER_LIST)
    execute_process(COMMAND ${CMAKE_COMMAND} -E echo "${fact}='${${fact}}'")
  endforeach()
endif()
