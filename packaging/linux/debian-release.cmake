# Fits debian/ in a copy of the sources to the Debian release the build
# machine runs, for which the package is built:
#
# - debian/changelog is written from the releases the metainfo lists, so the
#   package's history is the metainfo's and the two cannot disagree. Each
#   version carries the release (1.1~deb13, for trixie): the package of one
#   version is built for several releases, the file names tell them apart,
#   and as ~deb12 sorts before ~deb13, upgrading the machine from one release
#   to the next upgrades the package too. The maintainer is debian/control's.
# - debian/control's Standards-Version is the newest policy; an older
#   release's tools know only the policy of their day, so for such a release
#   it is that one.
#
#   cmake -DSOURCE_DIR=COPY -P packaging/linux/debian-release.cmake
cmake_minimum_required(VERSION 3.25)
get_filename_component(root ${CMAKE_CURRENT_LIST_DIR}/../.. ABSOLUTE)
include(${root}/cmake/ProjectFacts.cmake)
include(${root}/cmake/DebianRelease.cmake)

# The newest Debian policy of each older release.
set(policy_of_12 4.6.2)

tarvelle_debian_release(release codename)
if(release)
  set(suffix "~deb${release}")
else()
  set(suffix "")
  set(codename unstable)
endif()
set(control ${SOURCE_DIR}/debian/control)
file(READ ${control} fields)
if(NOT fields MATCHES "^Source: ([^\n]+)")
  message(FATAL_ERROR "${control} names no source package")
endif()
set(package ${CMAKE_MATCH_1})
if(NOT fields MATCHES "\nMaintainer: ([^\n]+)")
  message(FATAL_ERROR "${control} names no maintainer")
endif()
set(maintainer ${CMAKE_MATCH_1})
cmake_path(RELATIVE_PATH TARVELLE_METAINFO BASE_DIRECTORY ${root} OUTPUT_VARIABLE metainfo)
tarvelle_write_debian_changelog(${SOURCE_DIR}/${metainfo} ${package}
                                "${maintainer}" "${suffix}" ${codename} ${SOURCE_DIR}/debian/changelog)

if(DEFINED policy_of_${release})
  string(REGEX REPLACE "\nStandards-Version: [^\n]+" "\nStandards-Version: ${policy_of_${release}}" fields "${fields}")
  file(WRITE ${control} "${fields}")
endif()
