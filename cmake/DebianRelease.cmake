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
