# SPDX-License-Identifier: MIT
# The Windows build with Debian's MinGW-w64 compiler (x86-64, POSIX threads), run under Wine:
#   cmake -DCMAKE_TOOLCHAIN_FILE=cmake/MinGWToolchain.cmake ...
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR x86_64)
set(vexa_triplet x86_64-w64-mingw32)
set(CMAKE_C_COMPILER ${vexa_triplet}-gcc-posix)
set(CMAKE_CXX_COMPILER ${vexa_triplet}-g++-posix)
set(CMAKE_RC_COMPILER ${vexa_triplet}-windres)
set(CMAKE_FIND_ROOT_PATH /usr/${vexa_triplet})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)
# GCC's loop splitting (-O3) leaves a jump to itself after a call that never returns, and
# Wine's unwinder, which follows jumps to find an epilogue, follows that one forever: an
# exception thrown from such a call (an overflow in the middle of an expression) hangs.
set(CMAKE_CXX_FLAGS_INIT -fno-split-loops)
# The C++ runtime and the threads library linked in, so a program needs no DLL beside it.
set(CMAKE_EXE_LINKER_FLAGS_INIT -static)
# Wine in a prefix of the build's own, quiet, with no display: the programs are console ones.
set(CMAKE_CROSSCOMPILING_EMULATOR
    env;WINEPREFIX=${CMAKE_BINARY_DIR}/wineprefix;WINEDEBUG=-all;WINEDLLOVERRIDES=mscoree,mshtml=;DISPLAY=;wine)
set(VEXA_GTEST_SOURCE_DIR /usr/src/googletest CACHE PATH "GoogleTest sources, built with the project")
