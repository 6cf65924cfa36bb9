# Built on Linux for Windows, the build's own programs (the icon drawing and
# the tests) run under a Wine of the build's own, in a session that
# cmake/windows/wine-session starts in the build tree: ctest starts it once
# for all tests, and a program run outside ctest starts one for itself.
# Whatever runs them, they never see the user's own Wine prefix.
include(${CMAKE_CURRENT_LIST_DIR}/Dependencies.cmake)
find_program(TARVELLE_WINE wine REQUIRED)
set(TARVELLE_WINE_SESSION ${PROJECT_BINARY_DIR}/wine)
set(TARVELLE_WINE_SESSION_SCRIPT ${CMAKE_CURRENT_LIST_DIR}/wine-session)
# This replaces the toolchain file's plain `wine` before any target exists:
# each target's CROSSCOMPILING_EMULATOR is taken from it when the target is
# made.
set(CMAKE_CROSSCOMPILING_EMULATOR ${CMAKE_CURRENT_LIST_DIR}/wine-run ${TARVELLE_WINE_SESSION}
                                  ${TARVELLE_WINDOWS_DLL_DIR})
