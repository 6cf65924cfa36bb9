# The Debian release the build machine runs (12, 13) and its code name
# (bookworm, trixie), from /etc/os-release; both empty elsewhere. A package
# is built for the release of the machine that builds it, cross builds
# included.
function(tarvelle_debian_release out_version out_codename)
  set(version "")
  set(codename "")
  if(EXISTS /etc/os-release)
    file(STRINGS /etc/os-release id REGEX "^ID=")
    if(id MATCHES "^ID=\"?debian\"?$")
      file(STRINGS /etc/os-release line REGEX "^VERSION_ID=")
      string(REGEX REPLACE "^VERSION_ID=\"?([^\"]*)\"?$" "\\1" version "${line}")
      file(STRINGS /etc/os-release line REGEX "^VERSION_CODENAME=")
      string(REGEX REPLACE "^VERSION_CODENAME=\"?([^\"]*)\"?$" "\\1" codename "${line}")
    endif()
  endif()
  set(${out_version} "${version}" PARENT_SCOPE)
  set(${out_codename} "${codename}" PARENT_SCOPE)
endfunction()

# A row of the table of Debian releases (packaging/linux/debian-releases.tsv):
# sets <prefix>_<COLUMN> (CODENAME, POLICY, FONTS, WINDOWS, WEB) for the given
# release, and stops if the table has no row for it.
function(tarvelle_debian_release_row release prefix)
  file(STRINGS ${CMAKE_CURRENT_FUNCTION_LIST_DIR}/../packaging/linux/debian-releases.tsv rows REGEX "^[^#]")
  list(POP_FRONT rows header)
  string(REPLACE "\t" ";" columns "${header}")
  foreach(row IN LISTS rows)
    string(REPLACE "\t" ";" values "${row}")
    list(GET values 0 row_release)
    if(row_release STREQUAL release)
      foreach(column value IN ZIP_LISTS columns values)
        string(TOUPPER ${column} column)
        set(${prefix}_${column} "${value}" PARENT_SCOPE)
      endforeach()
      return()
    endif()
  endforeach()
  message(FATAL_ERROR "packaging/linux/debian-releases.tsv has no row for Debian '${release}'")
endfunction()
