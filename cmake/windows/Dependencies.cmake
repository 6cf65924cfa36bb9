# The folder scripts/windows-deps builds Qt, GMP and MPFR into, which the
# build is given as the first entry of CMAKE_PREFIX_PATH. Its bin/ holds
# their DLLs and the compiler's runtime DLLs: the ones the build's programs
# load under Wine and the package ships.
include_guard(GLOBAL)
if(NOT CMAKE_PREFIX_PATH)
  message(FATAL_ERROR "The Windows build needs CMAKE_PREFIX_PATH to name the folder scripts/windows-deps prints")
endif()
list(GET CMAKE_PREFIX_PATH 0 TARVELLE_WINDOWS_DEPENDENCIES)
set(TARVELLE_WINDOWS_DLL_DIR ${TARVELLE_WINDOWS_DEPENDENCIES}/bin)
