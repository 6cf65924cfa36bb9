# Where `cmake --install` puts the program so Linux desktops find it. The
# Debian package (debian/) installs the same files; debhelper adds the
# licence and the changelog, and strips and compresses what it ships.
include(GNUInstallDirs)
set(TARVELLE_LINUX_PACKAGING_DIR ${CMAKE_CURRENT_LIST_DIR})

if(TARVELLE_GUI)
  install(TARGETS tarvelle RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
  install(FILES ${TARVELLE_LINUX_PACKAGING_DIR}/${TARVELLE_APP_ID}.desktop
          DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
  install(FILES ${TARVELLE_METAINFO} DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
  install(FILES ${TARVELLE_LINUX_PACKAGING_DIR}/tarvelle.svg
          DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps
          RENAME ${TARVELLE_APP_ID}.svg)
  configure_file(${TARVELLE_LINUX_PACKAGING_DIR}/tarvelle.1.in ${TARVELLE_PACKAGE_BINARY_DIR}/tarvelle.1 @ONLY)
  add_custom_target(tarvelle_desktop_files ALL DEPENDS tarvelle_icons)
  foreach(size IN LISTS TARVELLE_ICON_SIZES)
    install(FILES ${TARVELLE_ICON_DIR}/${size}.png
            DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${size}x${size}/apps
            RENAME ${TARVELLE_APP_ID}.png)
  endforeach()
  install(FILES ${TARVELLE_PACKAGE_BINARY_DIR}/tarvelle.1 DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)
endif()
