# tarvelle_add_core(NAME ARITHMETIC_DIR)
#
# The calculation (core/) built as the static library NAME over the
# arithmetic in ARITHMETIC_DIR, whose extended.h and extended.cpp stand
# behind `Extended` and whose arithmetic.h names the namespace the build lives
# in. The program's core is built over core/mpfr; the tests' x87 reference
# over tests/x87.
function(tarvelle_add_core name arithmetic_dir)
  cmake_path(SET core NORMALIZE ${CMAKE_CURRENT_FUNCTION_LIST_DIR}/../core)
  add_library(${name} STATIC
    ${core}/arithmetic_fault.cpp
    ${core}/calculate_command.cpp
    ${core}/number_text.cpp
    ${core}/preferred_values.cpp
    ${core}/pt100.cpp
    ${core}/resistor_design.cpp
    ${arithmetic_dir}/extended.cpp
  )
  target_include_directories(${name} PUBLIC ${core} ${arithmetic_dir})
endfunction()
