# Where `cmake --install` puts the program on Windows: one folder, laid out
# as Windows programs are, holding the program, the DLLs it loads (Qt finds
# its platform plugin in platforms/ beside the program, so no qt.conf is
# needed), Tarvelle's licence and the licences of what is shipped with it.
# scripts/package win64 makes the zip and the installer of that folder.
if(NOT TARVELLE_GUI)
  return()
endif()
set(TARVELLE_WINDOWS_PACKAGING_DIR ${CMAKE_CURRENT_LIST_DIR})
find_package(Qt6 REQUIRED COMPONENTS Widgets PrintSupport)
# Debian's Qt imports a plugin's target only when it is asked for by name.
find_package(Qt6QWindowsIntegrationPlugin REQUIRED CONFIG PATHS ${Qt6Gui_DIR} NO_DEFAULT_PATH NO_CMAKE_FIND_ROOT_PATH)

install(TARGETS tarvelle RUNTIME DESTINATION .)
# The DLLs the program and its platform plugin load, and those they load in
# turn, down to Windows' own (scripts/check-package holds the list to that).
install(FILES $<TARGET_FILE:Qt6::Core> $<TARGET_FILE:Qt6::Gui> $<TARGET_FILE:Qt6::Widgets>
              $<TARGET_FILE:Qt6::PrintSupport>
        DESTINATION .)
install(FILES $<TARGET_FILE:Qt6::QWindowsIntegrationPlugin> DESTINATION platforms)
list(GET CMAKE_PREFIX_PATH 0 windows_dependencies)
foreach(dll libmpfr-6 libgmp-10 libstdc++-6 libgcc_s_seh-1 libwinpthread-1)
  install(FILES ${windows_dependencies}/bin/${dll}.dll DESTINATION .)
endforeach()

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

# The installer's script, and what scripts/package reads of the build.
set(TARVELLE_INSTALLER ${PROJECT_BINARY_DIR}/tarvelle-${PROJECT_VERSION}-win64-setup.exe)
configure_file(${TARVELLE_WINDOWS_PACKAGING_DIR}/installer.nsi.in ${TARVELLE_PACKAGE_BINARY_DIR}/installer.nsi @ONLY)
file(CONFIGURE OUTPUT ${TARVELLE_PACKAGE_BINARY_DIR}/package.env CONTENT [[
TARVELLE_VERSION=@PROJECT_VERSION@
TARVELLE_RELEASE_EPOCH=@TARVELLE_RELEASE_EPOCH@
TARVELLE_INSTALLER='@TARVELLE_INSTALLER@'
]] @ONLY)
