# Under Wine every test program runs in the build's Wine session
# (cmake/windows/Wine.cmake), which ctest starts before the first of them
# and stops after the last (Tests.cmake). A GoogleTest program runs whole:
# asking it for its cases as ctest starts would run Wine before the session.
function(tarvelle_add_gtest target)
  add_test(NAME ${target} COMMAND ${target})
endfunction()
