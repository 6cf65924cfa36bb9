# Where `cmake --install` puts the program on Windows: one folder, laid out
# as Windows programs are, holding the program, the DLLs it loads (Qt finds
# its platform plugin in platforms/ beside the program, so no qt.conf is
# needed), Tarvelle's licence and the licences of what is shipped with it.
# cpack (the win64 package preset) makes the zip and the installer of that
# folder.
if(NOT TARVELLE_GUI)
  return()
endif()
include(${PROJECT_SOURCE_DIR}/cmake/windows/Dependencies.cmake)
set(TARVELLE_WINDOWS_PACKAGING_DIR ${CMAKE_CURRENT_LIST_DIR})
find_package(Qt6 REQUIRED COMPONENTS Widgets PrintSupport)
# Debian's Qt imports a plugin's target only when it is asked for by name.
find_package(Qt6QWindowsIntegrationPlugin REQUIRED CONFIG PATHS ${Qt6Gui_DIR} NO_DEFAULT_PATH NO_CMAKE_FIND_ROOT_PATH)

install(TARGETS tarvelle RUNTIME DESTINATION .)
install(FILES $<TARGET_FILE:Qt6::QWindowsIntegrationPlugin> DESTINATION platforms)

# The licences, from the Debian packages whose sources the DLLs were built
# from (scripts/windows-deps): each package's copyright file, which names
# the licences of its every part, and the licence texts they refer to.
# Tarvelle's licence in Windows' line ends, for the installer's licence
# page and Notepad.
set(TARVELLE_LICENSE ${TARVELLE_PACKAGE_BINARY_DIR}/LICENSE.txt)
configure_file(${PROJECT_SOURCE_DIR}/LICENSE ${TARVELLE_LICENSE} @ONLY NEWLINE_STYLE CRLF)
install(FILES ${TARVELLE_LICENSE} DESTINATION .)
foreach(package libqt6core6t64 libgmp10 libmpfr6 gcc-mingw-w64-base mingw-w64-common)
  install(FILES /usr/share/doc/${package}/copyright DESTINATION licenses RENAME ${package}-copyright.txt)
endforeach()
foreach(text GPL-2 GPL-3 LGPL-2.1 LGPL-3)
  install(FILES /usr/share/common-licenses/${text} DESTINATION licenses RENAME ${text}.txt)
endforeach()
configure_file(${TARVELLE_WINDOWS_PACKAGING_DIR}/licenses.txt.in ${TARVELLE_PACKAGE_BINARY_DIR}/licenses.txt @ONLY)
install(FILES ${TARVELLE_PACKAGE_BINARY_DIR}/licenses.txt DESTINATION licenses RENAME README.txt)

# Last, as it reads what is installed: the DLLs the program and its
# platform plugin load, and every program and DLL stripped of its debug
# information, which stays in the build tree (InstallRuntime.cmake).
install(CODE "
  set(PROGRAM $<TARGET_FILE_NAME:tarvelle>)
  set(PLUGIN platforms/$<TARGET_FILE_NAME:Qt6::QWindowsIntegrationPlugin>)
  set(DLL_DIR \"${TARVELLE_WINDOWS_DLL_DIR}\")
  set(NAMES_DIR \"${PROJECT_BINARY_DIR}/dll-names\")
  set(OBJDUMP \"${CMAKE_OBJDUMP}\")
  set(OBJCOPY \"${CMAKE_OBJCOPY}\")
  set(STRIP \"${CMAKE_STRIP}\")
  set(DEBUG_DIR \"${PROJECT_BINARY_DIR}/debug\")
  include(\"${TARVELLE_WINDOWS_PACKAGING_DIR}/InstallRuntime.cmake\")")

# The installer's script, and what the packages' checks read of the build.
set(TARVELLE_ZIP ${PROJECT_BINARY_DIR}/tarvelle-${PROJECT_VERSION}-win64.zip)
set(TARVELLE_INSTALLER ${PROJECT_BINARY_DIR}/tarvelle-${PROJECT_VERSION}-win64-setup.exe)
configure_file(${TARVELLE_WINDOWS_PACKAGING_DIR}/installer.nsi.in ${TARVELLE_PACKAGE_BINARY_DIR}/installer.nsi @ONLY)
file(CONFIGURE OUTPUT ${TARVELLE_PACKAGE_BINARY_DIR}/package.env CONTENT [[
TARVELLE_VERSION=@PROJECT_VERSION@
TARVELLE_RELEASE_EPOCH=@TARVELLE_RELEASE_EPOCH@
TARVELLE_INSTALLER='@TARVELLE_INSTALLER@'
]] @ONLY)

# CPack installs the folder as it is named in the zip, Tarvelle, and hands
# it to Package.cmake, which packs the zip and the installer.
find_program(TARVELLE_ZIP_PROGRAM zip REQUIRED)
find_program(TARVELLE_MAKENSIS makensis REQUIRED)
set(CPACK_GENERATOR External)
set(CPACK_EXTERNAL_ENABLE_STAGING ON)
set(CPACK_EXTERNAL_PACKAGE_SCRIPT ${TARVELLE_WINDOWS_PACKAGING_DIR}/Package.cmake)
set(CPACK_PACKAGE_NAME Tarvelle)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_FILE_NAME Tarvelle)
set(CPACK_PACKAGE_DIRECTORY ${PROJECT_BINARY_DIR})
set(CPACK_TARVELLE_ZIP ${TARVELLE_ZIP})
set(CPACK_TARVELLE_INSTALLER ${TARVELLE_INSTALLER})
set(CPACK_TARVELLE_RELEASE_EPOCH ${TARVELLE_RELEASE_EPOCH})
set(CPACK_TARVELLE_PACKAGE_BINARY_DIR ${TARVELLE_PACKAGE_BINARY_DIR})
set(CPACK_TARVELLE_INSTALLER_FILES ${TARVELLE_WINDOWS_PACKAGING_DIR}/installer-files)
set(CPACK_TARVELLE_ZIP_PROGRAM ${TARVELLE_ZIP_PROGRAM})
set(CPACK_TARVELLE_MAKENSIS ${TARVELLE_MAKENSIS})
include(CPack)
