# The program's icon at each size, drawn by the build: the PNGs Linux
# desktops take, and the .ico that holds them all for Windows.
#
# The sizes desktops ask for, menus to software centres and Explorer's
# largest view.
set(TARVELLE_ICON_SIZES 16 24 32 48 64 128 256)
set(TARVELLE_ICON_DIR ${TARVELLE_PACKAGE_BINARY_DIR}/icons)
set(TARVELLE_ICO ${TARVELLE_PACKAGE_BINARY_DIR}/tarvelle.ico)

# The icons are drawn by the program's own code from the window's picture,
# so they cannot drift from the icon the window sets. Qt, already needed to
# build the program, writes the PNGs and the .ico that holds them all: no
# image tool to install. In a cross build the drawing program is the
# target's and runs under its emulator.
add_executable(tarvelle_draw_icons ${TARVELLE_PACKAGING_DIR}/draw_icons.cpp)
target_link_libraries(tarvelle_draw_icons PRIVATE tarvelle_ui)
if(COMMAND tarvelle_node_helper)
  tarvelle_node_helper(tarvelle_draw_icons)
endif()
list(TRANSFORM TARVELLE_ICON_SIZES PREPEND ${TARVELLE_ICON_DIR}/ OUTPUT_VARIABLE icons)
list(TRANSFORM icons APPEND .png)
add_custom_command(
  OUTPUT ${icons} ${TARVELLE_ICO}
  COMMAND ${CMAKE_COMMAND} -E make_directory ${TARVELLE_ICON_DIR}
  # A sanitizer build checks the program, not this one-shot helper.
  COMMAND ${CMAKE_COMMAND} -E env ASAN_OPTIONS=detect_leaks=0
          ${CMAKE_CROSSCOMPILING_EMULATOR} $<TARGET_FILE:tarvelle_draw_icons>
          --ico ${TARVELLE_ICO} ${TARVELLE_ICON_DIR} ${TARVELLE_ICON_SIZES}
  DEPENDS tarvelle_draw_icons
  COMMENT "Drawing the icons"
  VERBATIM)
add_custom_target(tarvelle_icons DEPENDS ${icons} ${TARVELLE_ICO})
