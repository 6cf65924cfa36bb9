# Run by cpack (the External generator) once CPack has installed the
# program's folder, Tarvelle, in CPACK_TEMPORARY_DIRECTORY: makes
# tarvelle-<version>-win64.zip, which holds that folder, and the NSIS
# installer (installer.nsi, with files.nsh, written by installer-files,
# naming each file to install and to remove), the same bytes from the same
# sources.
include(${CMAKE_CURRENT_LIST_DIR}/../ReproducibleZip.cmake)

execute_process(COMMAND ${CPACK_TARVELLE_INSTALLER_FILES} ${stage}
                OUTPUT_FILE ${CPACK_TARVELLE_PACKAGE_BINARY_DIR}/files.nsh COMMAND_ERROR_IS_FATAL ANY)
run(${CPACK_TARVELLE_MAKENSIS} -V2 ${CPACK_TARVELLE_PACKAGE_BINARY_DIR}/installer.nsi)
message(STATUS "Tarvelle's Windows packages: ${CPACK_TARVELLE_ZIP} ${CPACK_TARVELLE_INSTALLER}")
