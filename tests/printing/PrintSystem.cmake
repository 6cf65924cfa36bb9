# The print tests print on a CUPS scheduler of their own, started for the
# run and stopped by its PID after the last of them, whether they pass or
# fail. Its files live in a folder of its own under /tmp, which
# print-system in the build tree links to while it runs (see print-system).
set(TARVELLE_PRINT_SYSTEM ${CMAKE_CURRENT_BINARY_DIR}/print-system)
set(printing_scripts ${CMAKE_CURRENT_LIST_DIR})
add_test(NAME print_system_start COMMAND ${printing_scripts}/print-system start ${TARVELLE_PRINT_SYSTEM})
add_test(NAME print_system_stop COMMAND ${printing_scripts}/print-system stop ${TARVELLE_PRINT_SYSTEM})
set_tests_properties(print_system_start PROPERTIES FIXTURES_SETUP print_system)
set_tests_properties(print_system_stop PROPERTIES FIXTURES_CLEANUP print_system)
# What the machine's own scheduler shows, before the print system starts
# and after it stops, must be the same.
set(machine_printers ${CMAKE_CURRENT_BINARY_DIR}/machine-printers.txt)
add_test(NAME machine_printers_before COMMAND ${printing_scripts}/machine-printers record ${machine_printers})
add_test(NAME machine_printers_after COMMAND ${printing_scripts}/machine-printers compare ${machine_printers})
set_tests_properties(machine_printers_before PROPERTIES FIXTURES_SETUP machine_printers)
set_tests_properties(machine_printers_after PROPERTIES FIXTURES_CLEANUP machine_printers)
set_tests_properties(print_system_start print_system_stop PROPERTIES FIXTURES_REQUIRED machine_printers)
set_tests_properties(print_system_start print_system_stop machine_printers_before machine_printers_after
                     PROPERTIES LABELS print-system)

# The page the report of 0 … 100 °C must print, with the build's version and
# year written in.
set(TARVELLE_EXPECTED_REPORT ${CMAKE_CURRENT_BINARY_DIR}/report-0-to-100.txt)
configure_file(${printing_scripts}/report-0-to-100.txt ${TARVELLE_EXPECTED_REPORT} @ONLY)

# tarvelle_print_tests(TEST ...): the tests print on that scheduler. The
# clients find only it: no server, default printer or lpoptions file of the
# machine or the user reaches them.
function(tarvelle_print_tests)
  set_tests_properties(${ARGN} PROPERTIES
    ENVIRONMENT "QT_QPA_PLATFORM=offscreen;CUPS_SERVER=${TARVELLE_PRINT_SYSTEM}/cups.sock;CUPS_SERVERROOT=${TARVELLE_PRINT_SYSTEM};HOME=${TARVELLE_PRINT_SYSTEM}/home"
    ENVIRONMENT_MODIFICATION "LPDEST=unset:;PRINTER=unset:"
    # They share its queues: one at a time.
    RESOURCE_LOCK tarvelle_print_queue)
  set_property(TEST ${ARGN} APPEND PROPERTY FIXTURES_REQUIRED print_system machine_printers)
  set_property(TEST ${ARGN} APPEND PROPERTY LABELS print-system)
  set_property(GLOBAL APPEND PROPERTY TARVELLE_PRINT_TESTS ${ARGN})
endfunction()

# tarvelle_print_test_program(NAME SOURCE): a platform's print test program,
# which may read the pages back (PrintedPages.h) and, started with
# --without-printer, runs the refusal where no printer is found
# (PrintTests.h).
function(tarvelle_print_test_program name source)
  set(printing ${CMAKE_CURRENT_FUNCTION_LIST_DIR})
  add_window_program(${name} ${source} ${printing}/PrintTests.cpp ${printing}/PrintTests.h)
  target_include_directories(${name} PRIVATE ${printing})
  target_compile_definitions(${name} PRIVATE TARVELLE_EXPECTED_REPORT="${TARVELLE_EXPECTED_REPORT}")
endfunction()

# tarvelle_printerless_test(NAME PROGRAM): PROGRAM where the print system
# shows no printer, its clients pointed at a server nobody serves.
function(tarvelle_printerless_test name program)
  add_test(NAME ${name} COMMAND ${program} --without-printer)
  tarvelle_print_tests(${name})
  set_property(TEST ${name} APPEND PROPERTY ENVIRONMENT "CUPS_SERVER=/nonexistent/tarvelle/cups.sock")
endfunction()
