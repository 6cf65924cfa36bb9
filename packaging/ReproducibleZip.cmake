# Included by a package script that cpack (the External generator) runs once
# CPack has installed the program's folder in CPACK_TEMPORARY_DIRECTORY:
# dates every file at the newest release, or at SOURCE_DATE_EPOCH if set,
# and makes CPACK_TARVELLE_ZIP of that folder, its entries in one order,
# dated in UTC, with no owner or extra time fields, so that the same sources
# give the same zip byte for byte. Leaves `stage` (the folder) and run()
# (a command that must succeed) to the script.
set(stage ${CPACK_TEMPORARY_DIRECTORY})
cmake_path(GET stage PARENT_PATH staging)
cmake_path(GET stage FILENAME folder)
if(DEFINED ENV{SOURCE_DATE_EPOCH})
  set(epoch $ENV{SOURCE_DATE_EPOCH})
else()
  set(epoch ${CPACK_TARVELLE_RELEASE_EPOCH})
endif()

function(run)
  execute_process(COMMAND ${ARGN} RESULT_VARIABLE status ERROR_VARIABLE errors OUTPUT_VARIABLE output)
  if(NOT status EQUAL 0)
    message(FATAL_ERROR "${ARGN} failed:\n${output}${errors}")
  endif()
endfunction()

run(find ${stage} -exec touch -h -d @${epoch} {} +)
file(REMOVE ${CPACK_TARVELLE_ZIP})
run(${CMAKE_COMMAND} -E env TZ=UTC LC_ALL=C sh -c
    "cd '${staging}' && find '${folder}' -type f | sort | '${CPACK_TARVELLE_ZIP_PROGRAM}' -X -D -9 -q '${CPACK_TARVELLE_ZIP}' -@")
