# Run by cpack (the External generator) once CPack has installed the
# program's folder, Tarvelle, in CPACK_TEMPORARY_DIRECTORY: makes
# tarvelle-<version>-win64.zip, which holds that folder, and the NSIS
# installer (installer.nsi, with files.nsh, written by installer-files,
# naming each file to install and to remove). Every file is dated at the
# newest release, or at SOURCE_DATE_EPOCH if set, and the zip's entries are
# in one order, dated in UTC, with no owner or extra time fields, so the
# same sources give the same packages byte for byte.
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

execute_process(COMMAND ${CPACK_TARVELLE_INSTALLER_FILES} ${stage}
                OUTPUT_FILE ${CPACK_TARVELLE_PACKAGE_BINARY_DIR}/files.nsh COMMAND_ERROR_IS_FATAL ANY)
run(${CPACK_TARVELLE_MAKENSIS} -V2 ${CPACK_TARVELLE_PACKAGE_BINARY_DIR}/installer.nsi)
message(STATUS "Tarvelle's Windows packages: ${CPACK_TARVELLE_ZIP} ${CPACK_TARVELLE_INSTALLER}")
