# SPDX-License-Identifier: MIT
# Cross builds with Debian's cross compilers, run under qemu-user with the cross C library:
#   cmake -DCMAKE_TOOLCHAIN_FILE=cmake/CrossToolchain.cmake -DVEXA_ARCH=arm64 ...
# VEXA_ARCH is a Debian architecture: arm64, armhf, ppc64el, s390x, riscv64 or i386.
set(CMAKE_TRY_COMPILE_PLATFORM_VARIABLES VEXA_ARCH)
if(NOT VEXA_ARCH)
  set(VEXA_ARCH $ENV{VEXA_ARCH})
endif()
set(vexa_triplet_arm64 aarch64-linux-gnu)
set(vexa_qemu_arm64 aarch64)
set(vexa_triplet_armhf arm-linux-gnueabihf)
set(vexa_qemu_armhf arm)
set(vexa_triplet_ppc64el powerpc64le-linux-gnu)
set(vexa_qemu_ppc64el ppc64le)
set(vexa_triplet_s390x s390x-linux-gnu)
set(vexa_qemu_s390x s390x)
set(vexa_triplet_riscv64 riscv64-linux-gnu)
set(vexa_qemu_riscv64 riscv64)
set(vexa_triplet_i386 i686-linux-gnu)
set(vexa_qemu_i386 i386)
if(NOT DEFINED vexa_triplet_${VEXA_ARCH})
  message(FATAL_ERROR "VEXA_ARCH must be arm64, armhf, ppc64el, s390x, riscv64 or i386, not '${VEXA_ARCH}'")
endif()
set(vexa_triplet ${vexa_triplet_${VEXA_ARCH}})

set(CMAKE_SYSTEM_NAME Linux)
set(CMAKE_SYSTEM_PROCESSOR ${vexa_qemu_${VEXA_ARCH}})
set(CMAKE_C_COMPILER ${vexa_triplet}-gcc)
set(CMAKE_CXX_COMPILER ${vexa_triplet}-g++)
set(CMAKE_FIND_ROOT_PATH /usr/${vexa_triplet})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)
# Every test program, and the tests' discovery of their cases, runs through the emulator.
# The loader must find the cross C library, never the host's: where the sysroot has no
# etc/ld.so.cache, qemu hands the loader the host's, and on an x86-64 host with the 32-bit
# libraries (libc6-i386) that names /lib32/libc.so.6, a different build than the cross
# loader's; the two disagree on the loader's shared state, and the first thread or fork
# spins forever. LD_LIBRARY_PATH is searched before the cache.
set(CMAKE_CROSSCOMPILING_EMULATOR
    qemu-${vexa_qemu_${VEXA_ARCH}};-L;/usr/${vexa_triplet};-E;LD_LIBRARY_PATH=/usr/${vexa_triplet}/lib)
# GoogleTest is built from its sources with the cross compiler.
set(VEXA_GTEST_SOURCE_DIR /usr/src/googletest CACHE PATH "GoogleTest sources, built with the project")
