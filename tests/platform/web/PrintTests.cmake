# Print results in Chromium: the page printed to PDF as the browser's print
# dialog would print it, read back with poppler and held to the desktop's
# expected report (print_test.mjs).
#
# Set before this file is included: TARVELLE_WEB_NODE_MODULES, the folder npm
# installs puppeteer-core into (by default node_modules in this folder), and
# TARVELLE_WEB_NODE_MODULES_FIXTURE, the fixture that installs it, if any.
if(NOT DEFINED TARVELLE_WEB_NODE_MODULES)
  set(TARVELLE_WEB_NODE_MODULES ${CMAKE_CURRENT_BINARY_DIR}/node_modules)
endif()
# The page's tests find puppeteer-core from the folder that holds it.
cmake_path(GET TARVELLE_WEB_NODE_MODULES PARENT_PATH web_npm_folder)
find_program(TARVELLE_NODE node NO_CMAKE_FIND_ROOT_PATH REQUIRED)
# poppler-utils: the test reads the page with these.
foreach(tool pdftotext pdftohtml pdfinfo pdffonts)
  find_program(TARVELLE_${tool} ${tool} NO_CMAKE_FIND_ROOT_PATH REQUIRED)
endforeach()

# The page the desktop prints for 0 … 100 °C, with this build's version and
# year written in.
configure_file(${PROJECT_SOURCE_DIR}/tests/printing/report-0-to-100.txt ${CMAKE_CURRENT_BINARY_DIR}/report-0-to-100.txt
               @ONLY)

add_test(NAME page_print_test COMMAND ${TARVELLE_NODE} --test ${CMAKE_CURRENT_LIST_DIR}/print_test.mjs)
set_tests_properties(page_print_test PROPERTIES
  ENVIRONMENT "TARVELLE_PAGE=${TARVELLE_PAGE_DIR};TARVELLE_EXPECTED_REPORT=${CMAKE_CURRENT_BINARY_DIR}/report-0-to-100.txt;TARVELLE_NODE_MODULES=${web_npm_folder}"
  LABELS chromium)
if(TARVELLE_WEB_NODE_MODULES_FIXTURE)
  set_property(TEST page_print_test APPEND PROPERTY FIXTURES_REQUIRED ${TARVELLE_WEB_NODE_MODULES_FIXTURE})
endif()
