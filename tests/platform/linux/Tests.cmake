# Tests only Linux has: fontconfig's choice of faces, the print dialog and
# queues of CUPS, the AT-SPI bus screen readers read, and the display check.
if(NOT TARVELLE_GUI)
  return()
endif()

# The main window on a machine without an Arial-metric face.
set(platform_tests ${CMAKE_CURRENT_LIST_DIR})
configure_file(${platform_tests}/fonts-without-arial-metrics.conf.in fonts-without-arial-metrics.conf @ONLY)
add_test(NAME main_window_test_without_arial_metrics COMMAND main_window_test)
set_tests_properties(main_window_test_without_arial_metrics PROPERTIES ENVIRONMENT
  "QT_QPA_PLATFORM=offscreen;FONTCONFIG_FILE=${CMAKE_CURRENT_BINARY_DIR}/fonts-without-arial-metrics.conf")

# The real program read through AT-SPI as a screen reader reads it, on an
# Xvfb display and D-Bus buses of its own.
add_test(NAME accessibility_atspi COMMAND ${platform_tests}/atspi_e2e.py $<TARGET_FILE:tarvelle> ${PROJECT_VERSION})
# It starts the program itself, which under an emulator it cannot.
set_tests_properties(accessibility_atspi PROPERTIES TIMEOUT 300 LABELS "display;atspi;no-emulator")

# The real program started with no display to open its window on.
add_test(NAME no_display_test COMMAND ${platform_tests}/no_display_test.sh
                                      ${CMAKE_CROSSCOMPILING_EMULATOR} $<TARGET_FILE:tarvelle>)

# Printing as a user prints, through Qt's own print dialog, on the print
# system's queues; and where no printer can be found.
tarvelle_print_test_program(print_queue_test ${platform_tests}/print_queue_test.cpp)
add_test(NAME print_queue_test COMMAND print_queue_test)
tarvelle_print_tests(print_queue_test)
# It starts lpstat, and Debian 12's qemu-user cannot start a child process
# of a Qt program (its clone call fails).
set_property(TEST print_queue_test APPEND PROPERTY LABELS no-emulator)
tarvelle_printerless_test(print_queue_test_without_printer print_queue_test)
