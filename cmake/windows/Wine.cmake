# Built on Linux for Windows, the build's own programs (the icon drawing and
# the tests) run under a Wine of the build's own, in a session that
# cmake/windows/wine-session starts in the build tree: ctest starts it once
# for all tests, and a program run outside ctest starts one for itself.
find_program(TARVELLE_WINE wine REQUIRED)
list(GET CMAKE_PREFIX_PATH 0 windows_dependencies)
set(TARVELLE_WINE_SESSION ${PROJECT_BINARY_DIR}/wine)
set(TARVELLE_WINE_SESSION_SCRIPT ${CMAKE_CURRENT_LIST_DIR}/wine-session)
set(CMAKE_CROSSCOMPILING_EMULATOR ${CMAKE_CURRENT_LIST_DIR}/wine-run ${TARVELLE_WINE_SESSION}
                                  ${windows_dependencies}/bin)
