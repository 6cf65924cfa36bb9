# The faces the windows and the report are drawn in, cut to the characters
# they show: the Latin-1 letters and the few signs past them the texts use
# (dashes, quotes, the ohm and micro signs, the narrow blank some locales
# put in a time). Their hinting is left out: Qt in a browser draws without
# it. Liberation Sans is Arial's metrics and Liberation Mono Courier's
# (Debian's fonts-liberation, SIL Open Font License); DejaVu Sans
# (fonts-dejavu-core, its own free licence) is the face Qt shows where the
# program names none, as in its message boxes, and the one it draws any
# character in that another face lacks.
find_program(TARVELLE_PYFTSUBSET pyftsubset NO_CMAKE_FIND_ROOT_PATH REQUIRED)
find_path(TARVELLE_LIBERATION_DIR LiberationSans-Regular.ttf
          PATHS /usr/share/fonts/truetype/liberation /usr/share/fonts/truetype/liberation2 NO_DEFAULT_PATH
          NO_CMAKE_FIND_ROOT_PATH REQUIRED)
find_path(TARVELLE_DEJAVU_DIR DejaVuSans.ttf PATHS /usr/share/fonts/truetype/dejavu NO_DEFAULT_PATH
          NO_CMAKE_FIND_ROOT_PATH REQUIRED)
# Each face: its file's folder and name.
set(TARVELLE_WEB_FACES
    ${TARVELLE_LIBERATION_DIR}/LiberationSans-Regular ${TARVELLE_LIBERATION_DIR}/LiberationSans-Bold
    ${TARVELLE_LIBERATION_DIR}/LiberationSans-BoldItalic ${TARVELLE_LIBERATION_DIR}/LiberationMono-Regular
    ${TARVELLE_LIBERATION_DIR}/LiberationMono-Bold ${TARVELLE_LIBERATION_DIR}/LiberationMono-Italic
    ${TARVELLE_LIBERATION_DIR}/LiberationMono-BoldItalic ${TARVELLE_DEJAVU_DIR}/DejaVuSans)
set(TARVELLE_WEB_CHARACTERS "U+0020-007E,U+00A0-00FF,U+0394,U+03A9,U+03BC,U+2013-2014,U+2018-201D,U+2022,U+2026,U+202F,U+2122,U+2126")
# What a user may type or paste into an edit, drawn in the face Qt takes
# for any character the window's face lacks: Latin-1 and Latin
# Extended-A, Greek, Cyrillic, the general punctuation, the currency and
# letter-like signs and the mathematical operators (the true minus sign
# among them), and the fullwidth forms of "!" to "~" and of the signs
# after them, which the face is given (fullwidth-forms.py). Anything else
# is drawn as the window's face's box for a missing character, which every
# face keeps.
set(TARVELLE_WEB_FALLBACK_FACE DejaVuSans)
set(TARVELLE_WEB_TYPED_CHARACTERS "U+0020-007E,U+00A0-017F,U+0370-03FF,U+0400-04FF,U+2000-206F,U+20A0-20C0,U+2100-214F,U+2200-22FF")
find_program(TARVELLE_PYTHON python3 NO_CMAKE_FIND_ROOT_PATH REQUIRED)

# Sets OUT_DIR to the folder of the cut faces and OUT_FILES to their paths.
function(tarvelle_subset_fonts out_dir out_files)
  set(dir ${CMAKE_CURRENT_BINARY_DIR}/fonts)
  set(files "")
  set(fullwidth_forms ${PROJECT_SOURCE_DIR}/app/platform/web/fullwidth-forms.py)
  foreach(source IN LISTS TARVELLE_WEB_FACES)
    get_filename_component(face ${source} NAME)
    if(face STREQUAL TARVELLE_WEB_FALLBACK_FACE)
      add_custom_command(
        OUTPUT ${dir}/${face}.ttf
        COMMAND ${CMAKE_COMMAND} -E make_directory ${dir}
        COMMAND ${TARVELLE_PYFTSUBSET} ${source}.ttf --unicodes=${TARVELLE_WEB_TYPED_CHARACTERS}
                --layout-features=* --no-hinting --notdef-outline --output-file=${dir}/${face}.cut.ttf
        COMMAND ${TARVELLE_PYTHON} ${fullwidth_forms} ${dir}/${face}.cut.ttf ${dir}/${face}.ttf
        DEPENDS ${source}.ttf ${fullwidth_forms}
        COMMENT "Cutting ${face} to the characters an edit takes"
        VERBATIM)
    else()
      add_custom_command(
        OUTPUT ${dir}/${face}.ttf
        COMMAND ${CMAKE_COMMAND} -E make_directory ${dir}
        COMMAND ${TARVELLE_PYFTSUBSET} ${source}.ttf --unicodes=${TARVELLE_WEB_CHARACTERS}
                --layout-features=* --no-hinting --notdef-outline --output-file=${dir}/${face}.ttf
        DEPENDS ${source}.ttf
        COMMENT "Cutting ${face} to the characters the windows show"
        VERBATIM)
    endif()
    list(APPEND files ${dir}/${face}.ttf)
  endforeach()
  set(${out_dir} ${dir} PARENT_SCOPE)
  set(${out_files} ${files} PARENT_SCOPE)
endfunction()
