# Fits debian/ in the build's copy of the sources to the Debian release the
# build machine runs, for which the package is built, as a rebuild for a
# release is made (the table: packaging/linux/debian-releases.tsv):
#
# - debian/changelog gains an entry on top, signed as the newest one and
#   dated at EPOCH (seconds since 1970), whose version carries the release (1.1~deb13, for trixie): the
#   package of one version is built for several releases, the file names tell
#   them apart, and as ~deb12 sorts before ~deb13, upgrading the machine from
#   one release to the next upgrades the package too.
# - debian/control's Standards-Version is the newest policy the release's
#   tools know.
#
#   cmake -DSOURCE_DIR=COPY -DEPOCH=SECONDS -P packaging/linux/debian-release.cmake
cmake_minimum_required(VERSION 3.25)
include(${CMAKE_CURRENT_LIST_DIR}/../../cmake/DebianRelease.cmake)

tarvelle_debian_release(release codename)
tarvelle_debian_release_row("${release}" debian)

set(changelog ${SOURCE_DIR}/debian/changelog)
file(READ ${changelog} history)
if(NOT history MATCHES "^([^ ]+) \\(([^)]+)\\)")
  message(FATAL_ERROR "${changelog} has no entry")
endif()
set(entry "${CMAKE_MATCH_1} (${CMAKE_MATCH_2}~deb${release}) ${codename}; urgency=medium\n\n")
string(APPEND entry "  * Built for Debian ${release} (${codename}).\n\n")
if(NOT history MATCHES "\n -- ([^\n]+>)  [^\n]+\n")
  message(FATAL_ERROR "${changelog}'s newest entry is not signed")
endif()
execute_process(COMMAND date -u -d "@${EPOCH}" -R OUTPUT_VARIABLE date OUTPUT_STRIP_TRAILING_WHITESPACE
                COMMAND_ERROR_IS_FATAL ANY)
string(APPEND entry " -- ${CMAKE_MATCH_1}  ${date}\n\n")
file(WRITE ${changelog} "${entry}${history}")

set(control ${SOURCE_DIR}/debian/control)
file(READ ${control} fields)
string(REGEX REPLACE "\nStandards-Version: [^\n]+" "\nStandards-Version: ${debian_POLICY}" fields "${fields}")
file(WRITE ${control} "${fields}")
