# The test builds compile through ccache, its cache in the folder of the test
# command's other caches (the one scripts/in-debian binds into another
# release's root), so that a run compiles again only what changed since the
# last, in any clone and in either release. Paths under the source tree are
# hashed as relative to the build folder, so another clone of the same
# sources hits as well; the cache is bounded, its oldest results dropped.
# A build run with CCACHE_DISABLE=1 compiles everything itself, as the second
# build of a reproducibility check must (scripts/check-reproducible).
option(TARVELLE_COMPILER_CACHE "Compile through ccache, in the test command's cache folder" OFF)
if(NOT TARVELLE_COMPILER_CACHE)
  return()
endif()
find_program(TARVELLE_CCACHE ccache REQUIRED)
if(DEFINED ENV{TARVELLE_CACHE})
  set(cache_folder "$ENV{TARVELLE_CACHE}")
elseif(DEFINED ENV{XDG_CACHE_HOME})
  set(cache_folder "$ENV{XDG_CACHE_HOME}/tarvelle")
else()
  set(cache_folder "$ENV{HOME}/.cache/tarvelle")
endif()
set(TARVELLE_CCACHE_MAX_SIZE 3G)
# The compiler's working folder is left out of the hash: the debugging
# information of an object compiled in another clone names that clone's
# folder, which only a debugger reads.
set(CMAKE_CXX_COMPILER_LAUNCHER
    ${CMAKE_COMMAND} -E env CCACHE_DIR=${cache_folder}/ccache CCACHE_MAXSIZE=${TARVELLE_CCACHE_MAX_SIZE}
    CCACHE_BASEDIR=${PROJECT_SOURCE_DIR} CCACHE_NOHASHDIR=1 ${TARVELLE_CCACHE})
message(STATUS "Compiling through ccache, in ${cache_folder}/ccache")
