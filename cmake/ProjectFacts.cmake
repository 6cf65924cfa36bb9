# What names and dates Tarvelle wherever it is built, packaged or checked,
# each set here alone: the application id, and the releases the AppStream
# metainfo lists (cmake/Releases.cmake), whose newest one dates the About
# window, the manual page, the version resource and every packaged file, and
# whose year is the copyright notice's. The metainfo must list them newest
# first, or this stops.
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

if(CMAKE_SCRIPT_MODE_FILE STREQUAL CMAKE_CURRENT_LIST_FILE)
  list(JOIN TARVELLE_RELEASES " " TARVELLE_RELEASES)
  foreach(fact TARVELLE_APP_ID TARVELLE_METAINFO TARVELLE_RELEASES TARVELLE_NEWEST_RELEASE TARVELLE_RELEASE_DATE
               TARVELLE_RELEASE_EPOCH TARVELLE_RELEASE_YEAR)
    execute_process(COMMAND ${CMAKE_COMMAND} -E echo "${fact}='${${fact}}'")
  endforeach()
endif()
