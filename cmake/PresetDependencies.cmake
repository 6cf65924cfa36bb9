# The win64 and web presets build against a folder of Qt, GMP and MPFR that
# a script of ours makes (TARVELLE_DEPS_SCRIPT), named to the preset in an
# environment variable (TARVELLE_DEPS_VARIABLE) that becomes the first
# entry of CMAKE_PREFIX_PATH. Without it the toolchain or the generator
# would fail first, naming neither: this says what is missing, before
# project() reads the toolchain.
if(DEFINED TARVELLE_DEPS_SCRIPT)
  set(deps "")
  if(CMAKE_PREFIX_PATH)
    list(GET CMAKE_PREFIX_PATH 0 deps)
  endif()
  if(NOT IS_DIRECTORY "${deps}")
    message(FATAL_ERROR
      "This preset builds against the folder ${TARVELLE_DEPS_SCRIPT} makes, named in ${TARVELLE_DEPS_VARIABLE}, "
      "which names none ('${deps}'). Make or find the folder and name it (on Debian 12, in Debian 13's root: "
      "scripts/in-debian 13 bash):\n"
      "  export ${TARVELLE_DEPS_VARIABLE}=\"$(${TARVELLE_DEPS_SCRIPT} | tail -n 1)\"\n"
      "or run scripts/workflow with the preset's name, which does both.")
  endif()
  unset(deps)
endif()
