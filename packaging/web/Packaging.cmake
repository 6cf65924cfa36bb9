# The page: one folder of static files for any web server, gathered in the
# build tree (page/, which a browser can be pointed at as it is) and
# installed by `cmake --install` as they stand there. It holds the program,
# the page around it (app/platform/web), Tarvelle's licence, and the
# licences of everything linked into the program: Qt, GMP, MPFR and
# emscripten's runtime statically, and the faces it carries. cpack (the web
# package preset) packs the folder as tarvelle-<version>-web.zip
# (Package.cmake).
if(NOT TARVELLE_GUI)
  return()
endif()
set(TARVELLE_WEB_PACKAGING_DIR ${CMAKE_CURRENT_LIST_DIR})
set(TARVELLE_PAGE_DIR ${PROJECT_BINARY_DIR}/page)
set(texts ${TARVELLE_PACKAGE_BINARY_DIR}/page-texts)

# The licences, from the Debian packages whose sources the libraries and
# the faces come from: each package's copyright file, which names the
# licences of its every part, and the licence texts they refer to.
# scripts/web-deps names the source packages and versions it built.
find_file(TARVELLE_WEB_SOURCES debian-sources.txt PATHS ${CMAKE_PREFIX_PATH} NO_DEFAULT_PATH NO_CMAKE_FIND_ROOT_PATH
          REQUIRED)
file(READ ${TARVELLE_WEB_SOURCES} TARVELLE_WEB_SOURCE_PACKAGES)
string(STRIP "${TARVELLE_WEB_SOURCE_PACKAGES}" TARVELLE_WEB_SOURCE_PACKAGES)
string(REPLACE "\n" "\n    " TARVELLE_WEB_SOURCE_PACKAGES "    ${TARVELLE_WEB_SOURCE_PACKAGES}")
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${TARVELLE_WEB_SOURCES})
configure_file(${TARVELLE_WEB_PACKAGING_DIR}/licenses.txt.in ${texts}/licenses.txt @ONLY)
configure_file(${TARVELLE_WEB_PACKAGING_DIR}/README.txt.in ${texts}/README.txt @ONLY)
set_property(GLOBAL APPEND PROPERTY TARVELLE_PAGE_FILES "README.txt=${texts}/README.txt"
                                                        "LICENSE.txt=${PROJECT_SOURCE_DIR}/LICENSE"
                                                        "licenses/README.txt=${texts}/licenses.txt")
foreach(package libqt6core6t64 libgmp10 libmpfr6 emscripten fonts-liberation fonts-dejavu-core)
  set_property(GLOBAL APPEND PROPERTY TARVELLE_PAGE_FILES
                                      "licenses/${package}-copyright.txt=/usr/share/doc/${package}/copyright")
endforeach()
foreach(text GPL-2 GPL-3 LGPL-2.1 LGPL-3 Apache-2.0)
  set_property(GLOBAL APPEND PROPERTY TARVELLE_PAGE_FILES
                                      "licenses/${text}.txt=/usr/share/common-licenses/${text}")
endforeach()

# The folder, gathered anew whenever one of its files changes: the list of
# files for StagePage.cmake, each as its path in the folder and its source.
get_property(page_files GLOBAL PROPERTY TARVELLE_PAGE_FILES)
get_property(page_shell GLOBAL PROPERTY TARVELLE_PAGE_SHELL)
get_property(page_worker GLOBAL PROPERTY TARVELLE_PAGE_WORKER)
set(page_list ${TARVELLE_PACKAGE_BINARY_DIR}/page-files.txt)
list(JOIN page_files "\n" page_lines)
file(GENERATE OUTPUT ${page_list} CONTENT "${page_lines}\n")
set(page_sources ${page_files})
list(TRANSFORM page_sources REPLACE "^[^=]*=" "")
# The program's files are the tarvelle target's, which the folder depends on.
list(FILTER page_sources EXCLUDE REGEX "TARGET_FILE_DIR:tarvelle")
set(page_stamp ${TARVELLE_PACKAGE_BINARY_DIR}/page.stamp)
# The page also carries the program packed (StagePage.cmake), for servers
# that compress nothing.
find_program(TARVELLE_GZIP gzip REQUIRED)
add_custom_command(
  OUTPUT ${page_stamp}
  COMMAND ${CMAKE_COMMAND} -DPAGE_DIR=${TARVELLE_PAGE_DIR} -DFILE_LIST=${page_list} -DPAGE_SHELL=${page_shell}
          -DWORKER=${page_worker} -DVERSION=${PROJECT_VERSION} "-DSUMMARY=${TARVELLE_SUMMARY}" -DGZIP=${TARVELLE_GZIP}
          -P ${TARVELLE_WEB_PACKAGING_DIR}/StagePage.cmake
  COMMAND ${CMAKE_COMMAND} -E touch ${page_stamp}
  DEPENDS ${page_sources} ${page_list} ${page_shell} ${page_worker} ${TARVELLE_WEB_PACKAGING_DIR}/StagePage.cmake
          tarvelle tarvelle_page_parts
  COMMENT "Gathering the page in ${TARVELLE_PAGE_DIR}"
  VERBATIM)
add_custom_target(tarvelle_page ALL DEPENDS ${page_stamp})

install(DIRECTORY ${TARVELLE_PAGE_DIR}/ DESTINATION .)

# What the package's checks read of the build.
set(TARVELLE_WEB_ZIP ${PROJECT_BINARY_DIR}/tarvelle-${PROJECT_VERSION}-web.zip)
file(CONFIGURE OUTPUT ${TARVELLE_PACKAGE_BINARY_DIR}/package.env CONTENT [[
TARVELLE_VERSION=@PROJECT_VERSION@
TARVELLE_RELEASE_EPOCH=@TARVELLE_RELEASE_EPOCH@
TARVELLE_WEB_ZIP='@TARVELLE_WEB_ZIP@'
TARVELLE_PAGE_DIR='@TARVELLE_PAGE_DIR@'
TARVELLE_WEB_SOURCES='@TARVELLE_WEB_SOURCES@'
]] @ONLY)

# CPack installs the folder as it is named in the zip, tarvelle, and hands
# it to Package.cmake, which packs it.
find_program(TARVELLE_ZIP_PROGRAM zip REQUIRED)
set(CPACK_GENERATOR External)
set(CPACK_EXTERNAL_ENABLE_STAGING ON)
set(CPACK_EXTERNAL_PACKAGE_SCRIPT ${TARVELLE_WEB_PACKAGING_DIR}/Package.cmake)
set(CPACK_PACKAGE_NAME Tarvelle)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_FILE_NAME tarvelle)
set(CPACK_PACKAGE_DIRECTORY ${PROJECT_BINARY_DIR})
set(CPACK_TARVELLE_ZIP ${TARVELLE_WEB_ZIP})
set(CPACK_TARVELLE_RELEASE_EPOCH ${TARVELLE_RELEASE_EPOCH})
set(CPACK_TARVELLE_ZIP_PROGRAM ${TARVELLE_ZIP_PROGRAM})
include(CPack)
