# The Debian architecture the build is for (amd64, arm64, armhf), which in a
# cross build is not the build machine's; empty where dpkg cannot tell.
function(tarvelle_debian_architecture out)
  find_program(TARVELLE_DPKG_ARCHITECTURE dpkg-architecture)
  set(arch "")
  if(TARVELLE_DPKG_ARCHITECTURE AND CMAKE_LIBRARY_ARCHITECTURE)
    execute_process(COMMAND ${TARVELLE_DPKG_ARCHITECTURE} --host-type ${CMAKE_LIBRARY_ARCHITECTURE}
                            --query DEB_HOST_ARCH
                    OUTPUT_VARIABLE arch OUTPUT_STRIP_TRAILING_WHITESPACE ERROR_QUIET COMMAND_ERROR_IS_FATAL ANY)
  endif()
  set(${out} "${arch}" PARENT_SCOPE)
endfunction()
