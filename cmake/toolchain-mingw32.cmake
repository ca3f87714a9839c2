# 32-bit Windows with Debian's MinGW-w64 cross compiler:
#   cmake -S . -B build/win32 -DCMAKE_TOOLCHAIN_FILE=cmake/toolchain-mingw32.cmake
# The tests run under the 32-bit Wine (scripts/wine32-run.sh), whose i386
# Linux side runs through qemu-i386: ctest goes inside
# scripts/win32-namespace.sh, see scripts/test-windows.sh.
set(VORBIX_MINGW_TRIPLET i686-w64-mingw32)
set(CMAKE_SYSTEM_PROCESSOR i686)
include(${CMAKE_CURRENT_LIST_DIR}/toolchain-mingw-common.cmake)

set(CMAKE_CROSSCOMPILING_EMULATOR ${CMAKE_CURRENT_LIST_DIR}/../scripts/wine32-run.sh)
