# Cross build for 64-bit Windows with Debian's mingw-w64 compilers, whose
# posix thread model gives std::thread, against the Qt, GMP and MPFR that
# scripts/windows-deps builds into one prefix. Its programs run under Wine
# at build and test time:
#
#   cmake -DCMAKE_TOOLCHAIN_FILE=cmake/toolchains/mingw-w64.cmake \
#         -DCMAKE_PREFIX_PATH=<the prefix scripts/windows-deps prints> ...
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR AMD64)
set(mingw_triplet x86_64-w64-mingw32)
set(CMAKE_C_COMPILER ${mingw_triplet}-gcc-posix)
set(CMAKE_CXX_COMPILER ${mingw_triplet}-g++-posix)
set(CMAKE_RC_COMPILER ${mingw_triplet}-windres)

# Headers, libraries and CMake packages come from the toolchain's own tree
# and the dependencies' prefix only, never from the build machine's /usr;
# programs (moc, rcc: Qt's host tools) from the build machine.
set(CMAKE_FIND_ROOT_PATH /usr/${mingw_triplet} ${CMAKE_PREFIX_PATH})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)

# Wine runs the build's programs in a prefix of the build's own, never the
# user's ~/.wine, and finds the dependencies' DLLs, the compiler's runtime
# among them, in the prefix's bin folder. Tarvelle's own build puts a whole
# Wine session in its place (cmake/windows/Wine.cmake).
set(wine_environment "WINEPREFIX=${CMAKE_BINARY_DIR}/wine-prefix" "WINEDEBUG=-all")
if(CMAKE_PREFIX_PATH)
  list(GET CMAKE_PREFIX_PATH 0 windows_dependencies)
  list(APPEND wine_environment "WINEPATH=Z:${windows_dependencies}/bin")
endif()
set(CMAKE_CROSSCOMPILING_EMULATOR ${CMAKE_COMMAND} -E env ${wine_environment} wine)
