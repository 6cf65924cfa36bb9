# Where `cmake --install` puts the program so desktops find it, and the .deb
# that CPack makes of the same files. scripts/package builds it with Debian's
# build flags for each architecture.
include(GNUInstallDirs)
include(${CMAKE_CURRENT_LIST_DIR}/DebianArchitecture.cmake)
include(${CMAKE_CURRENT_LIST_DIR}/Releases.cmake)

# Our reverse-DNS application id: the desktop entry, the AppStream metainfo
# and the icons are all named after it, as desktops and software centres
# expect.
set(TARVELLE_APP_ID io.github.tarvelle.Tarvelle)
set(TARVELLE_PACKAGING_DIR ${PROJECT_SOURCE_DIR}/packaging)
set(TARVELLE_METAINFO ${TARVELLE_PACKAGING_DIR}/${TARVELLE_APP_ID}.metainfo.xml)
set(TARVELLE_PACKAGE_BINARY_DIR ${CMAKE_CURRENT_BINARY_DIR}/packaging)
set(TARVELLE_MAINTAINER "The Tarvelle developers <info@tarvelle.test>")
# The sizes desktops ask the icon theme for, menus to software centres.
set(TARVELLE_ICON_SIZES 16 24 32 48 64 128 256)

# The newest release dates the manual page and every file in the package.
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${TARVELLE_METAINFO})
tarvelle_read_releases(${TARVELLE_METAINFO} TARVELLE_RELEASES)
list(GET TARVELLE_RELEASES 0 TARVELLE_NEWEST_RELEASE)
set(TARVELLE_RELEASE_DATE ${TARVELLE_RELEASE_${TARVELLE_NEWEST_RELEASE}_DATE})
tarvelle_release_time(${TARVELLE_RELEASE_DATE} TARVELLE_RELEASE_EPOCH _)

if(TARVELLE_GUI)
  install(TARGETS tarvelle RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
  # Debian's packages drop the compiler's notes that `strip` leaves.
  install(CODE "
    if(CMAKE_INSTALL_DO_STRIP)
      execute_process(COMMAND \"${CMAKE_OBJCOPY}\" --remove-section=.comment --remove-section=.note
                              \"\$ENV{DESTDIR}\${CMAKE_INSTALL_PREFIX}/${CMAKE_INSTALL_BINDIR}/tarvelle\"
                      COMMAND_ERROR_IS_FATAL ANY)
    endif()")
  install(FILES ${TARVELLE_PACKAGING_DIR}/${TARVELLE_APP_ID}.desktop
          DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
  install(FILES ${TARVELLE_METAINFO} DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
  install(FILES ${TARVELLE_PACKAGING_DIR}/tarvelle.svg
          DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps
          RENAME ${TARVELLE_APP_ID}.svg)
  # Debian keeps each package's licence under its own name in /usr/share/doc.
  install(FILES ${PROJECT_SOURCE_DIR}/LICENSE
          DESTINATION ${CMAKE_INSTALL_DATADIR}/doc/tarvelle
          RENAME copyright)

  # The icons are drawn by the program's own code from the window's picture,
  # so they cannot drift from the icon the window sets. Qt, already needed to
  # build the program, writes the PNGs: no image tool to install. In a cross
  # build the drawing program is the target's and runs under its emulator.
  add_executable(tarvelle_icon_png ${TARVELLE_PACKAGING_DIR}/icon_png.cpp)
  target_link_libraries(tarvelle_icon_png PRIVATE tarvelle_ui)
  set(icon_dir ${TARVELLE_PACKAGE_BINARY_DIR}/icons)
  list(TRANSFORM TARVELLE_ICON_SIZES PREPEND ${icon_dir}/ OUTPUT_VARIABLE icons)
  list(TRANSFORM icons APPEND .png)
  add_custom_command(
    OUTPUT ${icons}
    COMMAND ${CMAKE_COMMAND} -E make_directory ${icon_dir}
    # A sanitizer build checks the program, not this one-shot helper.
    COMMAND ${CMAKE_COMMAND} -E env ASAN_OPTIONS=detect_leaks=0
            ${CMAKE_CROSSCOMPILING_EMULATOR} $<TARGET_FILE:tarvelle_icon_png> ${icon_dir} ${TARVELLE_ICON_SIZES}
    DEPENDS tarvelle_icon_png
    COMMENT "Drawing the desktop icons"
    VERBATIM)

  # Debian's manual page and changelog, compressed as Debian compresses them:
  # at the highest level, with no name or time in the header.
  find_program(TARVELLE_GZIP gzip REQUIRED)
  configure_file(${TARVELLE_PACKAGING_DIR}/tarvelle.1.in ${TARVELLE_PACKAGE_BINARY_DIR}/tarvelle.1 @ONLY)
  set(TARVELLE_CHANGELOG ${TARVELLE_PACKAGE_BINARY_DIR}/changelog)
  tarvelle_write_debian_changelog(${TARVELLE_METAINFO} tarvelle "${TARVELLE_MAINTAINER}" ${TARVELLE_CHANGELOG})
  foreach(text tarvelle.1 changelog)
    add_custom_command(
      OUTPUT ${TARVELLE_PACKAGE_BINARY_DIR}/${text}.gz
      COMMAND ${TARVELLE_GZIP} -9nf --keep ${text}
      DEPENDS ${TARVELLE_PACKAGE_BINARY_DIR}/${text}
      WORKING_DIRECTORY ${TARVELLE_PACKAGE_BINARY_DIR}
      VERBATIM)
  endforeach()

  add_custom_target(tarvelle_desktop_files ALL
    DEPENDS ${icons} ${TARVELLE_PACKAGE_BINARY_DIR}/tarvelle.1.gz ${TARVELLE_PACKAGE_BINARY_DIR}/changelog.gz)
  foreach(size IN LISTS TARVELLE_ICON_SIZES)
    install(FILES ${icon_dir}/${size}.png
            DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${size}x${size}/apps
            RENAME ${TARVELLE_APP_ID}.png)
  endforeach()
  install(FILES ${TARVELLE_PACKAGE_BINARY_DIR}/tarvelle.1.gz DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)
  install(FILES ${TARVELLE_PACKAGE_BINARY_DIR}/changelog.gz DESTINATION ${CMAKE_INSTALL_DATADIR}/doc/tarvelle)
endif()

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME tarvelle)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_VENDOR "The Tarvelle developers")
set(CPACK_PACKAGE_CONTACT "${TARVELLE_MAINTAINER}")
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
set(CPACK_DEBIAN_PACKAGE_MAINTAINER "${TARVELLE_MAINTAINER}")
set(CPACK_DEBIAN_PACKAGE_SECTION science)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE "https://tarvelle.test/")
set(CPACK_DEBIAN_COMPRESSION_TYPE xz)
# The architecture the program is built for; where dpkg cannot tell, CPack
# asks dpkg for the machine's own.
tarvelle_debian_architecture(CPACK_DEBIAN_PACKAGE_ARCHITECTURE)
# dpkg-shlibdeps names the Qt 6 and C++ runtime packages from the libraries
# the program really links; the windows' Arial-metric face is a font, not a
# library, so it is named here. The printed report asks for Courier: Nimbus
# Mono PS stands in for it with Courier's own letters; without it fontconfig
# gives the desktop's fixed-pitch face (Liberation Mono at least, from the
# same package as the windows' face), so the report's columns still line up.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "fonts-liberation2")
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "fonts-urw-base35")
# Every file in the package is dated at the newest release unless the
# builder gives SOURCE_DATE_EPOCH, so that two builds of the same sources
# make the same package.
set(TARVELLE_CPACK_PROJECT_CONFIG ${TARVELLE_PACKAGE_BINARY_DIR}/CPackProjectConfig.cmake)
file(CONFIGURE OUTPUT ${TARVELLE_CPACK_PROJECT_CONFIG} CONTENT [[
if(NOT DEFINED ENV{SOURCE_DATE_EPOCH})
  set(ENV{SOURCE_DATE_EPOCH} @TARVELLE_RELEASE_EPOCH@)
endif()
]] @ONLY)
set(CPACK_PROJECT_CONFIG_FILE ${TARVELLE_CPACK_PROJECT_CONFIG})

include(CPack)
