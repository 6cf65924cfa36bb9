# Debian's build flags for the architecture being built, as dpkg-buildflags
# gives them with every hardening feature: stack protector, fortified
# functions, read-only relocations bound at start-up, and position-independent
# code (GCC's default on Debian). These are the flags debian/rules builds the
# package with; scripts/build-for builds the tested program with them too,
# naming this file in CMAKE_PROJECT_INCLUDE, so it is read right after
# project() and the flags follow the toolchain's own.
include(${CMAKE_CURRENT_LIST_DIR}/DebianArchitecture.cmake)
find_program(TARVELLE_DPKG_BUILDFLAGS dpkg-buildflags REQUIRED)
tarvelle_debian_architecture(debian_arch)
if(NOT debian_arch)
  message(FATAL_ERROR "dpkg-architecture cannot tell the Debian architecture of ${CMAKE_LIBRARY_ARCHITECTURE}")
endif()

# The hardening debian/rules asks for, so the two builds cannot drift apart.
file(STRINGS ${PROJECT_SOURCE_DIR}/debian/rules maint_options REGEX "^export DEB_BUILD_MAINT_OPTIONS *=")
if(NOT maint_options MATCHES "^export DEB_BUILD_MAINT_OPTIONS *= *(.+)$")
  message(FATAL_ERROR "debian/rules sets no DEB_BUILD_MAINT_OPTIONS")
endif()
set(maint_options ${CMAKE_MATCH_1})

function(tarvelle_debian_flags kind out)
  # Run from the source tree, whose path dpkg-buildflags maps to "." in
  # everything the compiler records.
  execute_process(COMMAND ${CMAKE_COMMAND} -E env DEB_HOST_ARCH=${debian_arch} DEB_BUILD_MAINT_OPTIONS=${maint_options}
                          ${TARVELLE_DPKG_BUILDFLAGS} --get ${kind}
                  WORKING_DIRECTORY ${PROJECT_SOURCE_DIR}
                  OUTPUT_VARIABLE flags OUTPUT_STRIP_TRAILING_WHITESPACE COMMAND_ERROR_IS_FATAL ANY)
  set(${out} "${flags}" PARENT_SCOPE)
endfunction()

tarvelle_debian_flags(CPPFLAGS cppflags)
tarvelle_debian_flags(CXXFLAGS cxxflags)
tarvelle_debian_flags(LDFLAGS ldflags)
# The build folder's own path is mapped too (the last map that matches
# wins), so two builds of the same sources in two folders make the same
# program, to the build id that the debugging information goes into.
string(APPEND CMAKE_CXX_FLAGS " ${cppflags} ${cxxflags} -ffile-prefix-map=${CMAKE_BINARY_DIR}=build")
string(APPEND CMAKE_EXE_LINKER_FLAGS " ${ldflags}")
message(STATUS "Debian's build flags for ${debian_arch}: ${CMAKE_CXX_FLAGS} ${CMAKE_EXE_LINKER_FLAGS}")
