# Run by cpack (the External generator) once CPack has installed the page's
# folder, tarvelle, in CPACK_TEMPORARY_DIRECTORY: makes
# tarvelle-<version>-web.zip, which holds that folder. As the Windows zip
# is made: every file dated at the newest release, or at SOURCE_DATE_EPOCH
# if set, and the entries in one order, dated in UTC, with no owner or
# extra time fields, so the same sources give the same zip byte for byte.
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
message(STATUS "Tarvelle's page: ${CPACK_TARVELLE_ZIP}")
