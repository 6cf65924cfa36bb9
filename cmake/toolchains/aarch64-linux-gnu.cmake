# Cross build for 64-bit ARM with Debian's cross compiler and the arm64
# libraries of a multiarch system (dpkg --add-architecture arm64); the tests
# run under qemu-user. Linked statically: qemu-user then needs no arm64
# loader, and its threads work (dynamically linked ones hang in qemu 7.2).
set(CMAKE_SYSTEM_NAME Linux)
set(CMAKE_SYSTEM_PROCESSOR aarch64)
set(triplet aarch64-linux-gnu)
set(CMAKE_C_COMPILER ${triplet}-gcc)
set(CMAKE_CXX_COMPILER ${triplet}-g++)
set(CMAKE_LIBRARY_ARCHITECTURE ${triplet})
set(CMAKE_EXE_LINKER_FLAGS_INIT -static)
set(MPFR_LIBRARY /usr/lib/${triplet}/libmpfr.a CACHE FILEPATH "MPFR, linked statically")
set(GMP_LIBRARY /usr/lib/${triplet}/libgmp.a CACHE FILEPATH "GMP, linked statically")
set(CMAKE_CROSSCOMPILING_EMULATOR qemu-aarch64)
