# On Linux each GoogleTest case is a ctest test of its own, asked of the
# program when ctest starts.
function(tarvelle_add_gtest target)
  gtest_discover_tests(${target} DISCOVERY_MODE PRE_TEST)
endfunction()
