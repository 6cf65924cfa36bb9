# Fails unless the newest release the metainfo lists is the project's version,
# set once in project(Tarvelle VERSION ...):
#
#   cmake -DVERSION=1.1 -DMETAINFO=packaging/io.github.tarvelle.Tarvelle.metainfo.xml -P metainfo_version.cmake
file(READ ${METAINFO} metainfo)
string(REGEX MATCHALL "<release [^>]*version=\"[^\"]+\"" releases "${metainfo}")
set(newest "")
foreach(release IN LISTS releases)
  string(REGEX REPLACE ".*version=\"([^\"]+)\"" "\\1" version "${release}")
  if(newest STREQUAL "" OR version VERSION_GREATER newest)
    set(newest ${version})
  endif()
endforeach()
if(NOT newest STREQUAL VERSION)
  message(FATAL_ERROR "The metainfo's newest release is '${newest}', the project's version ${VERSION}: "
                      "add a <release> to ${METAINFO}")
endif()
message(STATUS "Version ${VERSION} is the metainfo's newest release")
