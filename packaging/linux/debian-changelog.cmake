# debian/changelog is the metainfo's releases, newest first, each a bullet a
# note, signed by debian/control's maintainer: one history, kept in the
# metainfo. After adding a <release> there, write the changelog again:
#
#   cmake -P packaging/linux/debian-changelog.cmake              writes debian/changelog
#   cmake -DCHECK=ON -P packaging/linux/debian-changelog.cmake   fails where it differs
#
# The entries name no Debian release: the package is built for each one
# (packaging/linux/debian-release.cmake, at build time).
cmake_minimum_required(VERSION 3.25)
get_filename_component(root ${CMAKE_CURRENT_LIST_DIR}/../.. ABSOLUTE)
include(${root}/cmake/ProjectFacts.cmake)

file(READ ${root}/debian/control fields)
if(NOT fields MATCHES "^Source: ([^\n]+)")
  message(FATAL_ERROR "debian/control names no source package")
endif()
set(package ${CMAKE_MATCH_1})
if(NOT fields MATCHES "\nMaintainer: ([^\n]+)")
  message(FATAL_ERROR "debian/control names no maintainer")
endif()
set(maintainer ${CMAKE_MATCH_1})

set(changelog ${root}/debian/changelog)
if(CHECK)
  set(written ${CMAKE_CURRENT_BINARY_DIR}/debian-changelog-from-metainfo)
else()
  set(written ${changelog})
endif()
tarvelle_write_debian_changelog(${TARVELLE_METAINFO} ${package} "${maintainer}" "" unstable ${written})
if(CHECK)
  execute_process(COMMAND diff -u ${changelog} ${written} RESULT_VARIABLE differs)
  file(REMOVE ${written})
  if(differs)
    message(FATAL_ERROR "debian/changelog is not the metainfo's releases (the lines above): "
                        "cmake -P packaging/linux/debian-changelog.cmake writes it")
  endif()
  message(STATUS "debian/changelog is the metainfo's releases")
endif()
