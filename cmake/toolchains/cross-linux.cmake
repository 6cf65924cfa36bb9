# Cross build for another Debian architecture with Debian's cross compiler
# and that architecture's libraries on a multiarch system (dpkg
# --add-architecture); the tests run under qemu-user. Give the GNU triplet
# and the qemu program:
#
#   cmake -DCMAKE_TOOLCHAIN_FILE=cmake/toolchains/cross-linux.cmake \
#         -DTARVELLE_TRIPLET=aarch64-linux-gnu -DTARVELLE_QEMU=qemu-aarch64 ...
#
# Linked statically: qemu-user then needs no loader of that architecture,
# and threads work (dynamically linked ones hang under Debian 12's qemu).
set(TARVELLE_TRIPLET "" CACHE STRING "GNU triplet of the target, e.g. aarch64-linux-gnu")
set(TARVELLE_QEMU "" CACHE STRING "qemu-user program that runs the target's programs")
# CMake's own test builds read this file again and need the two as well.
list(APPEND CMAKE_TRY_COMPILE_PLATFORM_VARIABLES TARVELLE_TRIPLET TARVELLE_QEMU)
if(NOT TARVELLE_TRIPLET OR NOT TARVELLE_QEMU)
  message(FATAL_ERROR "Set TARVELLE_TRIPLET and TARVELLE_QEMU for a cross build")
endif()
string(REGEX MATCH "^[^-]+" target_cpu "${TARVELLE_TRIPLET}")

set(CMAKE_SYSTEM_NAME Linux)
set(CMAKE_SYSTEM_PROCESSOR ${target_cpu})
set(CMAKE_C_COMPILER ${TARVELLE_TRIPLET}-gcc)
set(CMAKE_CXX_COMPILER ${TARVELLE_TRIPLET}-g++)
set(CMAKE_LIBRARY_ARCHITECTURE ${TARVELLE_TRIPLET})
set(CMAKE_EXE_LINKER_FLAGS_INIT -static)
# 32-bit ARM's note that GCC 7.1 changed how some arguments are passed
# concerns mixing objects built by older compilers; all are built here.
set(CMAKE_CXX_FLAGS_INIT -Wno-psabi)
set(MPFR_LIBRARY /usr/lib/${TARVELLE_TRIPLET}/libmpfr.a CACHE FILEPATH "MPFR, linked statically")
set(GMP_LIBRARY /usr/lib/${TARVELLE_TRIPLET}/libgmp.a CACHE FILEPATH "GMP, linked statically")
set(CMAKE_CROSSCOMPILING_EMULATOR ${TARVELLE_QEMU})
