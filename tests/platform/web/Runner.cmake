# Under node (the build's emulator) each GoogleTest program runs whole.
function(tarvelle_add_gtest target)
  add_test(NAME ${target} COMMAND ${target})
endfunction()

# The windows are tested in the browsers themselves, as a user meets them
# (Tests.cmake): Qt Test's programs would find no page under node.
set(TARVELLE_QT_WINDOW_TESTS OFF)
