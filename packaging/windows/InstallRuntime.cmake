# Run by `cmake --install` after everything else is installed (Packaging.cmake
# sets PROGRAM, PLUGIN, DLL_DIR, NAMES_DIR, OBJDUMP, OBJCOPY, STRIP and
# DEBUG_DIR).
#
# The DLLs shipped are those the installed program and platform plugin load,
# and those they load in turn, as CMake finds them in DLL_DIR; what is not
# there is Windows' own. Then every program and DLL in the folder loses its
# debug information, which goes to DEBUG_DIR in the build tree instead, one
# NAME.debug a file, linked from the file by name and checksum for a
# debugger or a crash report to find.
set(installed "$ENV{DESTDIR}${CMAKE_INSTALL_PREFIX}")
set(CMAKE_GET_RUNTIME_DEPENDENCIES_PLATFORM windows+pe)
set(CMAKE_GET_RUNTIME_DEPENDENCIES_TOOL objdump)
set(CMAKE_GET_RUNTIME_DEPENDENCIES_COMMAND ${OBJDUMP})
# CMake looks a DLL up by its name in lower case, as Windows finds it
# whatever its case, and then reads it by the name the importer gives: on
# Linux, Qt6Core.dll must be there under both names.
file(REMOVE_RECURSE "${NAMES_DIR}")
file(MAKE_DIRECTORY "${NAMES_DIR}")
file(GLOB available "${DLL_DIR}/*.dll")
foreach(dll IN LISTS available)
  get_filename_component(name "${dll}" NAME)
  string(TOLOWER "${name}" lower_name)
  foreach(link_name IN LISTS name lower_name)
    file(CREATE_LINK "${dll}" "${NAMES_DIR}/${link_name}" SYMBOLIC)
  endforeach()
endforeach()
file(GET_RUNTIME_DEPENDENCIES
  EXECUTABLES "${installed}/${PROGRAM}"
  MODULES "${installed}/${PLUGIN}"
  DIRECTORIES "${NAMES_DIR}"
  RESOLVED_DEPENDENCIES_VAR found
  UNRESOLVED_DEPENDENCIES_VAR windows_own)
set(dlls "")
foreach(link IN LISTS found)
  file(REAL_PATH "${link}" dll)
  list(APPEND dlls "${dll}")
endforeach()
file(INSTALL DESTINATION "${CMAKE_INSTALL_PREFIX}" TYPE FILE FILES ${dlls})

function(run)
  execute_process(COMMAND ${ARGV} RESULT_VARIABLE status ERROR_VARIABLE error)
  if(NOT status EQUAL 0)
    message(FATAL_ERROR "${ARGV}: ${error}")
  endif()
endfunction()

file(REMOVE_RECURSE "${DEBUG_DIR}")
file(GLOB_RECURSE binaries RELATIVE "${installed}" "${installed}/*.exe" "${installed}/*.dll")
foreach(binary IN LISTS binaries)
  set(file "${installed}/${binary}")
  set(debug "${DEBUG_DIR}/${binary}.debug")
  get_filename_component(debug_folder "${debug}" DIRECTORY)
  file(MAKE_DIRECTORY "${debug_folder}")
  run(${OBJCOPY} --only-keep-debug "${file}" "${debug}")
  run(${STRIP} --strip-debug "${file}")
  run(${OBJCOPY} "--add-gnu-debuglink=${debug}" "${file}")
endforeach()
