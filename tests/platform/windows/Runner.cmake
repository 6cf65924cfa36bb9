# Under Wine every test program runs in the build's Wine session
# (cmake/windows/Wine.cmake), which ctest starts before the first of them
# and stops after the last, whether they pass or fail.
add_test(NAME wine_session_start COMMAND ${TARVELLE_WINE_SESSION_SCRIPT} start ${TARVELLE_WINE_SESSION})
add_test(NAME wine_session_stop COMMAND ${TARVELLE_WINE_SESSION_SCRIPT} stop ${TARVELLE_WINE_SESSION})
set_tests_properties(wine_session_start PROPERTIES FIXTURES_SETUP wine_session)
set_tests_properties(wine_session_stop PROPERTIES FIXTURES_CLEANUP wine_session)
# No Windows program, nor the session's own start, may hang a run: ctest
# stops a test at its limit, and the session's stop still follows.
set(TARVELLE_WINE_TEST_SECONDS 600)
set_tests_properties(wine_session_start wine_session_stop PROPERTIES TIMEOUT ${TARVELLE_WINE_TEST_SECONDS})

# A GoogleTest program runs whole: asking it for its cases as ctest starts
# would run Wine before the session.
function(tarvelle_add_gtest target)
  add_test(NAME ${target} COMMAND ${target})
endfunction()
