# The page in Debian's own browsers, driven as a user drives it: Chromium and
# Firefox ESR through puppeteer-core, WebKitGTK through WebKitWebDriver, each
# engine a test of its own (page_in_ENGINE) that runs node's test runner on
# page.test.js and prints its counts. Each run serves the page from a server
# of its own on 127.0.0.1 and stops that server and its browser itself.

# The page the tests open, gathered as it is packed (packaging/web); its
# folder is what the server serves.
set(TARVELLE_WEB_PAGE ${TARVELLE_PAGE_DIR}/index.html)

find_program(TARVELLE_NODE node REQUIRED NO_CMAKE_FIND_ROOT_PATH)
find_program(TARVELLE_NPM npm REQUIRED NO_CMAKE_FIND_ROOT_PATH)

set(web_tests ${CMAKE_CURRENT_LIST_DIR})
set(web_test_packages ${CMAKE_CURRENT_BINARY_DIR}/web-test-packages)
# npm installs beside a copy of the manifest and its lockfile, in the build:
# never in the source tree.
foreach(manifest package.json package-lock.json)
  configure_file(${web_tests}/${manifest} ${web_test_packages}/${manifest} COPYONLY)
endforeach()

# Exactly the lockfile's packages, with none of their install scripts (no
# package may fetch a browser of its own). Their tarballs are kept in the
# build, so that a later run needs the registry only for what changed.
add_test(NAME web_test_packages
         COMMAND ${TARVELLE_NPM} ci --ignore-scripts --no-audit --no-fund --prefer-offline
                 --cache ${CMAKE_CURRENT_BINARY_DIR}/npm-cache
         WORKING_DIRECTORY ${web_test_packages})
set_tests_properties(web_test_packages PROPERTIES FIXTURES_SETUP web_test_packages LABELS browser)

cmake_path(GET TARVELLE_WEB_PAGE PARENT_PATH page_root)
cmake_path(GET TARVELLE_WEB_PAGE FILENAME page_file)

set(page_test_environment
    "TARVELLE_PAGE_ROOT=${page_root};TARVELLE_PAGE=${page_file};TARVELLE_NODE_MODULES=${web_test_packages};TARVELLE_SOURCE_DIR=${PROJECT_SOURCE_DIR}")
# One of the page's test files (tests/platform/web/FILE) run in each engine,
# as NAME_in_ENGINE, with the page's environment and any more variables
# given after TIMEOUT, run again once where the browser's page process
# crashed (run-page-tests.js). WebKitGTK has no headless mode: its run
# starts an Xvfb of its own.
function(add_page_tests name file timeout)
  set(environment ${page_test_environment} ${ARGN})
  foreach(engine chromium firefox webkit)
    add_test(NAME ${name}_in_${engine} COMMAND ${TARVELLE_NODE} ${web_tests}/run-page-tests.js ${web_tests}/${file})
    set_tests_properties(${name}_in_${engine} PROPERTIES
      ENVIRONMENT "TARVELLE_BROWSER=${engine};${environment}"
      FIXTURES_REQUIRED web_test_packages
      LABELS browser
      TIMEOUT ${timeout})
  endforeach()
  set_property(TEST ${name}_in_webkit APPEND PROPERTY LABELS display)
endfunction()

add_page_tests(page page.test.js 1200)
# What the page takes from a user and how it draws it.
add_page_tests(input input.test.js 600)
# The access keys on other keyboard layouts and on a Mac, and the page as a
# screen reader meets it.
add_page_tests(access access.test.js 600)
# The page's releases as they reach a browser: a first visit, a new release
# over the old, reloads while it loads.
add_page_tests(page_releases releases.test.js 600)
# Where the windows go as the zoom and the browser's size change after load,
# and on phones and tablets by touch.
add_page_tests(layout layout.test.js 600)

# The configure step builds against the Qt the seam with Qt's page was
# checked against, and stops with its message on any other.
set(qt_page_check ${web_tests}/QtPageVersionCheck.cmake)
add_test(NAME qt_page_version_accepted
         COMMAND ${CMAKE_COMMAND} -DCHECK=${TARVELLE_QT_PAGE_VERSION_CHECK} -DFOUND=${TARVELLE_QT_PAGE_VERSION}
                 -P ${qt_page_check})
add_test(NAME qt_page_version_refuses_another_qt
         COMMAND ${CMAKE_COMMAND} -DCHECK=${TARVELLE_QT_PAGE_VERSION_CHECK} -DFOUND=${TARVELLE_QT_PAGE_VERSION}.1
                 -P ${qt_page_check})
string(REPLACE "." "\\." qt_page_version_pattern ${TARVELLE_QT_PAGE_VERSION})
set_tests_properties(qt_page_version_refuses_another_qt PROPERTIES
  PASS_REGULAR_EXPRESSION "checked[ \n]+against[ \n]+Qt[ \n]+${qt_page_version_pattern},[ \n]+and[ \n]+this[ \n]+build[ \n]+finds[ \n]+Qt[ \n]+${qt_page_version_pattern}\\.1")

# Print results, in Chromium: the page printed as its print dialog would.
set(TARVELLE_WEB_NODE_MODULES ${web_test_packages}/node_modules)
set(TARVELLE_WEB_NODE_MODULES_FIXTURE web_test_packages)
include(${web_tests}/PrintTests.cmake)

# The browser's own print, the end of the program and its new start, and a
# page that may not compile WebAssembly, in each engine.
find_program(TARVELLE_pdfimages pdfimages NO_CMAKE_FIND_ROOT_PATH REQUIRED)
add_page_tests(page_print_end print-and-end.test.js 600
               TARVELLE_EXPECTED_REPORT=${CMAKE_CURRENT_BINARY_DIR}/report-0-to-100.txt
               TARVELLE_PDFTOTEXT=${TARVELLE_pdftotext} TARVELLE_PDFIMAGES=${TARVELLE_pdfimages})
