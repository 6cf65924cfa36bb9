# Tests only the Windows build has: the program's resources, the windows on
# Windows' own platform, and printing through Windows' own print path. All
# run under Wine (cmake/windows/Wine.cmake), in the session Runner.cmake
# starts, as every other test does (at the end of this file).
set(platform_tests ${CMAKE_CURRENT_LIST_DIR})
if(NOT TARVELLE_GUI)
  return()
endif()

# The program as Windows sees it: a GUI program with its icon, version and
# manifest.
add_executable(program_resources_test ${platform_tests}/program_resources_test.cpp)
target_link_libraries(program_resources_test PRIVATE GTest::gtest version)
list(JOIN TARVELLE_ICON_SIZES " " icon_sizes)
target_compile_definitions(program_resources_test PRIVATE
  TARVELLE_VERSION="${PROJECT_VERSION}" TARVELLE_RELEASE_DATE="${TARVELLE_RELEASE_DATE}"
  TARVELLE_MAINTAINER="${TARVELLE_MAINTAINER}" TARVELLE_COPYRIGHT_HOLDER="${TARVELLE_COPYRIGHT_HOLDER}"
  TARVELLE_SUMMARY="${TARVELLE_SUMMARY}"
  TARVELLE_ICON_SIZES="${icon_sizes}" UNICODE _UNICODE)
add_test(NAME program_resources_test COMMAND program_resources_test $<TARGET_FILE:tarvelle>)

# The windows once more on Windows' own platform, on the session's Xvfb
# display with its window manager.
# They share one display, where the keys go to the active window: one
# at a time.
foreach(test main_window_test about_window_test)
  add_test(NAME ${test}_on_windows_platform COMMAND ${test})
  set_tests_properties(${test}_on_windows_platform PROPERTIES ENVIRONMENT "QT_QPA_PLATFORM=windows"
                                                               RESOURCE_LOCK wine_display LABELS display)
  # And at the 150 % many Windows laptops are set to.
  add_test(NAME ${test}_on_windows_platform_at_150 COMMAND ${test})
  set_tests_properties(${test}_on_windows_platform_at_150 PROPERTIES
    ENVIRONMENT "QT_QPA_PLATFORM=windows;QT_SCALE_FACTOR=1.5" RESOURCE_LOCK wine_display LABELS display)
endforeach()

# Printing as a Windows user prints, and where Windows lists no printer:
# Wine takes its printers from the CUPS scheduler that CUPS_SERVER names,
# here the print system's or one nobody serves.
tarvelle_print_test_program(windows_print_test ${platform_tests}/windows_print_test.cpp)
# It prints one page, read back by the build machine's tools.
add_test(NAME windows_print_test COMMAND ${platform_tests}/print-through-wine 1
                                         ${TARVELLE_EXPECTED_REPORT}
                                         ${CMAKE_CROSSCOMPILING_EMULATOR} $<TARGET_FILE:windows_print_test>)
tarvelle_print_tests(windows_print_test)
tarvelle_printerless_test(windows_print_test_without_printer windows_print_test)
# On Windows' own platform: only its fonts are the printer driver's, and
# on any other Qt's Windows print engine draws the text as outlines.
set_property(TEST windows_print_test windows_print_test_without_printer APPEND PROPERTY ENVIRONMENT
  "QT_QPA_PLATFORM=windows")
# Each Wine program brings the printer list of the prefix in line with
# the scheduler it sees as it starts; a test that prints must not meet
# another program doing so.
get_property(print_tests GLOBAL PROPERTY TARVELLE_PRINT_TESTS)
set_tests_properties(${print_tests} PROPERTIES RUN_SERIAL ON)

# Every test of the build runs in the Wine session and within its time
# limit: the session's own start and stop aside, each one registered in this
# directory, so none can be registered without them.
get_property(tests DIRECTORY PROPERTY TESTS)
list(REMOVE_ITEM tests wine_session_start wine_session_stop)
set_property(TEST ${tests} APPEND PROPERTY FIXTURES_REQUIRED wine_session)
set_tests_properties(${tests} PROPERTIES TIMEOUT ${TARVELLE_WINE_TEST_SECONDS})
