# The browser build, with Debian's emscripten. Its C++ runtime has no
# WebAssembly exception handling, so exceptions are emscripten's JavaScript
# ones: compiled in and caught, the core's arithmetic faults and the
# windows' error boxes work as on the desktop.
add_compile_options(-fexceptions)
add_link_options(-fexceptions)

# A program the build runs (CMAKE_CROSSCOMPILING_EMULATOR: node) rather
# than a page: it reads and writes the build machine's files, ends with its
# exit code, and grows its memory as it needs. Qt's web parts are bound to
# JavaScript with embind, and read the user's languages from a navigator
# that node before version 21 lacks.
function(tarvelle_node_program target)
  target_link_options(${target} PRIVATE -sENVIRONMENT=node -sNODERAWFS=1 -sEXIT_RUNTIME=1
                      -sALLOW_MEMORY_GROWTH=1 -lembind
                      "SHELL:--pre-js ${CMAKE_CURRENT_FUNCTION_LIST_DIR}/node-navigator.js")
  set_property(TARGET ${target} APPEND PROPERTY LINK_DEPENDS ${CMAKE_CURRENT_FUNCTION_LIST_DIR}/node-navigator.js)
endfunction()

# A helper the build runs once and ships none of: its link leaves out the
# size optimisation of the whole program, the link's longest part, which
# changes how big its code is, not what it computes.
function(tarvelle_node_helper target)
  tarvelle_node_program(${target})
  target_link_options(${target} PRIVATE -O0)
endfunction()

# Every program made in the given folders (the tests, their fuzz replays)
# is a node program. The page's program is made elsewhere and stays a page's.
function(tarvelle_run_under_node)
  foreach(folder IN LISTS ARGN)
    get_property(targets DIRECTORY ${folder} PROPERTY BUILDSYSTEM_TARGETS)
    foreach(target IN LISTS targets)
      get_target_property(type ${target} TYPE)
      if(type STREQUAL "EXECUTABLE")
        tarvelle_node_program(${target})
      endif()
    endforeach()
    get_property(subfolders DIRECTORY ${folder} PROPERTY SUBDIRECTORIES)
    if(subfolders)
      tarvelle_run_under_node(${subfolders})
    endif()
  endforeach()
endfunction()
