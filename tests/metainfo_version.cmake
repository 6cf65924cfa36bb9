# Fails unless the metainfo's newest release is the project's version, set
# once in project(Tarvelle VERSION ...), and the program is built with that
# version, that release's date and its year:
#
#   cmake -DVERSION=1.1 -DMETAINFO=packaging/io.github.tarvelle.Tarvelle.metainfo.xml \
#         [-DPROGRAM_VERSION_HEADER=build/ui/generated/ProgramVersion.h] -P metainfo_version.cmake
cmake_minimum_required(VERSION 3.25)
include(${CMAKE_CURRENT_LIST_DIR}/../cmake/Releases.cmake)
tarvelle_read_releases(${METAINFO} releases)
list(GET releases 0 newest)
if(NOT newest STREQUAL VERSION)
  message(FATAL_ERROR "The metainfo's newest release is '${newest}', the project's version ${VERSION}: "
                      "add a <release> to ${METAINFO}")
endif()
set(date ${TARVELLE_RELEASE_${newest}_DATE})
string(SUBSTRING ${date} 0 4 year)

# What the program is compiled with: each constant and the text it must hold.
if(DEFINED PROGRAM_VERSION_HEADER)
  file(READ ${PROGRAM_VERSION_HEADER} header)
  foreach(constant_text ProgramVersion=${VERSION} ProgramReleaseDate=${date} ProgramCopyrightYear=${year})
    string(REGEX MATCH "^([^=]+)=(.*)$" _ "${constant_text}")
    set(constant ${CMAKE_MATCH_1})
    set(expected ${CMAKE_MATCH_2})
    if(NOT header MATCHES "${constant}\\[\\] = \"([^\"]*)\"")
      message(FATAL_ERROR "${PROGRAM_VERSION_HEADER} defines no ${constant}")
    endif()
    if(NOT CMAKE_MATCH_1 STREQUAL expected)
      message(FATAL_ERROR "The program is built with ${constant} '${CMAKE_MATCH_1}', not '${expected}'")
    endif()
  endforeach()
endif()
message(STATUS "Version ${VERSION} of ${date} is the metainfo's newest release and the program's")
