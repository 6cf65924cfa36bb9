# Run by cpack (the External generator) once CPack has installed the page's
# folder, tarvelle, in CPACK_TEMPORARY_DIRECTORY: makes
# tarvelle-<version>-web.zip, which holds that folder, the same bytes from
# the same sources.
include(${CMAKE_CURRENT_LIST_DIR}/../ReproducibleZip.cmake)
message(STATUS "Tarvelle's page: ${CPACK_TARVELLE_ZIP}")
