# Cross build for another Debian architecture with Debian's cross compiler
# and that architecture's libraries on a multiarch system (dpkg
# --add-architecture): its Qt, MPFR, GMP and GoogleTest, and the build
# machine's own moc and rcc (qt6-base-dev-tools). The programs are linked
# dynamically, as a Debian package of that architecture links them, and run
# under qemu-user at build and test time. Give the GNU triplet and the qemu
# program:
#
#   cmake -DCMAKE_TOOLCHAIN_FILE=cmake/toolchains/cross-linux.cmake \
#         -DTARVELLE_TRIPLET=aarch64-linux-gnu -DTARVELLE_QEMU=qemu-aarch64 ...
#
# qemu runs without -L: the target's loader and C library then both come
# from its libc6 package. The cross toolchain's copies under
# /usr/<triplet> do not match libc6's, and threads hang with that pair.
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
# Libraries and CMake packages are looked up under /usr/lib/<triplet>.
set(CMAKE_LIBRARY_ARCHITECTURE ${TARVELLE_TRIPLET})
# 32-bit ARM's note that GCC 7.1 changed how some arguments are passed
# concerns mixing objects built by older compilers; all are built here.
set(CMAKE_CXX_FLAGS_INIT -Wno-psabi)
set(CMAKE_CROSSCOMPILING_EMULATOR ${TARVELLE_QEMU})
