# Where `cmake --install` puts the program so desktops find it, and the .deb
# that CPack makes of the same files.
include(GNUInstallDirs)

# Our reverse-DNS application id: the desktop entry, the AppStream metainfo
# and the icons are all named after it, as desktops and software centres
# expect.
set(TARVELLE_APP_ID io.github.tarvelle.Tarvelle)
set(TARVELLE_PACKAGING_DIR ${PROJECT_SOURCE_DIR}/packaging)

if(TARVELLE_GUI)
  install(TARGETS tarvelle RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
  install(FILES ${TARVELLE_PACKAGING_DIR}/${TARVELLE_APP_ID}.desktop
          DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
  install(FILES ${TARVELLE_PACKAGING_DIR}/${TARVELLE_APP_ID}.metainfo.xml
          DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
  install(FILES ${TARVELLE_PACKAGING_DIR}/tarvelle.svg
          DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps
          RENAME ${TARVELLE_APP_ID}.svg)
  # Debian keeps each package's licence under its own name in /usr/share/doc.
  install(FILES ${PROJECT_SOURCE_DIR}/LICENSE
          DESTINATION ${CMAKE_INSTALL_DATADIR}/doc/tarvelle
          RENAME copyright)

  # The 32×32 icon is drawn by the program's own code from the window's
  # picture, so it cannot drift from the icon the window sets. Qt, already
  # needed to build the program, writes the PNG: no image tool to install.
  add_executable(tarvelle_icon_png ${TARVELLE_PACKAGING_DIR}/icon_png.cpp)
  target_link_libraries(tarvelle_icon_png PRIVATE tarvelle_ui)
  set(TARVELLE_ICON_PNG ${CMAKE_CURRENT_BINARY_DIR}/packaging/${TARVELLE_APP_ID}.png)
  add_custom_command(
    OUTPUT ${TARVELLE_ICON_PNG}
    COMMAND ${CMAKE_COMMAND} -E make_directory ${CMAKE_CURRENT_BINARY_DIR}/packaging
    # A sanitizer build checks the program, not this one-shot helper.
    COMMAND ${CMAKE_COMMAND} -E env ASAN_OPTIONS=detect_leaks=0 $<TARGET_FILE:tarvelle_icon_png> ${TARVELLE_ICON_PNG}
    DEPENDS tarvelle_icon_png
    COMMENT "Drawing the 32x32 desktop icon"
    VERBATIM)
  add_custom_target(tarvelle_icon ALL DEPENDS ${TARVELLE_ICON_PNG})
  install(FILES ${TARVELLE_ICON_PNG} DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/32x32/apps)

  if(TARVELLE_TESTS)
    # Builds the .deb into a scratch folder and checks its fields, its files
    # and the desktop metadata, without installing it.
    find_program(TARVELLE_DPKG_DEB dpkg-deb)
    find_program(TARVELLE_DPKG_SHLIBDEPS dpkg-shlibdeps)
    find_program(TARVELLE_DESKTOP_FILE_VALIDATE desktop-file-validate)
    find_program(TARVELLE_APPSTREAMCLI appstreamcli)
    if(TARVELLE_DPKG_DEB AND TARVELLE_DPKG_SHLIBDEPS AND TARVELLE_DESKTOP_FILE_VALIDATE AND TARVELLE_APPSTREAMCLI)
      add_test(NAME package COMMAND ${PROJECT_SOURCE_DIR}/scripts/check-package ${CMAKE_BINARY_DIR})
    else()
      message(STATUS "Package test left out: needs dpkg-dev, desktop-file-utils and appstream (scripts/install-deps)")
    endif()
  endif()
endif()

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME tarvelle)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_VENDOR "The Tarvelle developers")
set(CPACK_PACKAGE_CONTACT "The Tarvelle developers <support@tarvelle.example.org>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "resistor calculator for XTR105 Pt-100 temperature transmitters")
set(CPACK_PACKAGE_DESCRIPTION
  "Tarvelle computes the external resistors of a 4-20 mA temperature transmitter
built around the XTR105 current-transmitter chip with a Pt-100 sensor: the
sensor's resistance at both ends of the range, the gain and linearization
resistors, and the nearest E96 value of each with its deviation in percent,
for two- or three-wire sensor connection. Results print as a one-page report.")
set(CPACK_RESOURCE_FILE_LICENSE ${PROJECT_SOURCE_DIR}/LICENSE)
set(CPACK_STRIP_FILES ON)

set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_MAINTAINER "The Tarvelle developers <support@tarvelle.example.org>")
set(CPACK_DEBIAN_PACKAGE_SECTION science)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE "https://tarvelle.example.org/")
# dpkg-shlibdeps names the Qt 6 and C++ runtime packages from the libraries
# the program really links; the windows' Arial-metric face and the printed
# report's Courier-metric face are fonts, not libraries, so they are named
# here.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "fonts-liberation2, fonts-urw-base35")

include(CPack)
