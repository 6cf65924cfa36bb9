# Where `cmake --install` puts the program so Linux desktops find it, and the
# .deb that CPack makes of the same files. scripts/package builds it with
# Debian's build flags for each architecture.
include(GNUInstallDirs)
include(${PROJECT_SOURCE_DIR}/cmake/DebianArchitecture.cmake)
include(${PROJECT_SOURCE_DIR}/cmake/DebianRelease.cmake)
set(TARVELLE_LINUX_PACKAGING_DIR ${CMAKE_CURRENT_LIST_DIR})

# One version is packaged for each Debian release as <version>~deb<release>
# (1.1~deb12, 1.1~deb13), the release's code name in its changelog, so that
# the file names tell the packages apart and upgrading the machine from one
# release to the next upgrades the package too.
tarvelle_debian_release(TARVELLE_DEBIAN_RELEASE TARVELLE_DEBIAN_CODENAME)
if(TARVELLE_DEBIAN_RELEASE)
  set(TARVELLE_DEBIAN_VERSION_SUFFIX "~deb${TARVELLE_DEBIAN_RELEASE}")
else()
  set(TARVELLE_DEBIAN_VERSION_SUFFIX "")
  set(TARVELLE_DEBIAN_CODENAME unstable)
endif()

if(TARVELLE_GUI)
  install(TARGETS tarvelle RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
  # Debian's packages drop the compiler's notes that `strip` leaves.
  install(CODE "
    if(CMAKE_INSTALL_DO_STRIP)
      execute_process(COMMAND \"${CMAKE_OBJCOPY}\" --remove-section=.comment --remove-section=.note
                              \"\$ENV{DESTDIR}\${CMAKE_INSTALL_PREFIX}/${CMAKE_INSTALL_BINDIR}/tarvelle\"
                      COMMAND_ERROR_IS_FATAL ANY)
    endif()")
  install(FILES ${TARVELLE_LINUX_PACKAGING_DIR}/${TARVELLE_APP_ID}.desktop
          DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
  install(FILES ${TARVELLE_METAINFO} DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
  install(FILES ${TARVELLE_LINUX_PACKAGING_DIR}/tarvelle.svg
          DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps
          RENAME ${TARVELLE_APP_ID}.svg)
  # Debian keeps each package's licence under its own name in /usr/share/doc.
  install(FILES ${PROJECT_SOURCE_DIR}/LICENSE
          DESTINATION ${CMAKE_INSTALL_DATADIR}/doc/tarvelle
          RENAME copyright)

  # Debian's manual page and changelog, compressed as Debian compresses them:
  # at the highest level, with no name or time in the header.
  find_program(TARVELLE_GZIP gzip REQUIRED)
  configure_file(${TARVELLE_LINUX_PACKAGING_DIR}/tarvelle.1.in ${TARVELLE_PACKAGE_BINARY_DIR}/tarvelle.1 @ONLY)
  set(TARVELLE_CHANGELOG ${TARVELLE_PACKAGE_BINARY_DIR}/changelog)
  tarvelle_write_debian_changelog(${TARVELLE_METAINFO} tarvelle "${TARVELLE_MAINTAINER}"
                                  "${TARVELLE_DEBIAN_VERSION_SUFFIX}" ${TARVELLE_DEBIAN_CODENAME} ${TARVELLE_CHANGELOG})
  foreach(text tarvelle.1 changelog)
    add_custom_command(
      OUTPUT ${TARVELLE_PACKAGE_BINARY_DIR}/${text}.gz
      COMMAND ${TARVELLE_GZIP} -9nf --keep ${text}
      DEPENDS ${TARVELLE_PACKAGE_BINARY_DIR}/${text}
      WORKING_DIRECTORY ${TARVELLE_PACKAGE_BINARY_DIR}
      VERBATIM)
  endforeach()

  add_custom_target(tarvelle_desktop_files ALL
    DEPENDS tarvelle_icons ${TARVELLE_PACKAGE_BINARY_DIR}/tarvelle.1.gz ${TARVELLE_PACKAGE_BINARY_DIR}/changelog.gz)
  foreach(size IN LISTS TARVELLE_ICON_SIZES)
    install(FILES ${TARVELLE_ICON_DIR}/${size}.png
            DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${size}x${size}/apps
            RENAME ${TARVELLE_APP_ID}.png)
  endforeach()
  install(FILES ${TARVELLE_PACKAGE_BINARY_DIR}/tarvelle.1.gz DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)
  install(FILES ${TARVELLE_PACKAGE_BINARY_DIR}/changelog.gz DESTINATION ${CMAKE_INSTALL_DATADIR}/doc/tarvelle)
endif()

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME tarvelle)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION}${TARVELLE_DEBIAN_VERSION_SUFFIX})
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
# Liberation 2 is fonts-liberation2 on Debian 12; on Debian 13 that is an
# empty package leading to fonts-liberation, which holds it now.
if(TARVELLE_DEBIAN_RELEASE AND TARVELLE_DEBIAN_RELEASE LESS 13)
  set(TARVELLE_FONT_PACKAGE fonts-liberation2)
else()
  set(TARVELLE_FONT_PACKAGE fonts-liberation)
endif()
set(CPACK_DEBIAN_PACKAGE_DEPENDS "${TARVELLE_FONT_PACKAGE}")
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
