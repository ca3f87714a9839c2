# 32-bit Windows with Debian's MinGW-w64 cross compiler:
#   cmake -S . -B build/win32 -DCMAKE_TOOLCHAIN_FILE=cmake/toolchain-mingw32.cmake
# Built and linked only: this machine's kernel runs no 32-bit code, so Wine
# cannot start these programs here, and no emulator is set.
set(VORBIX_MINGW_TRIPLET i686-w64-mingw32)
set(CMAKE_SYSTEM_PROCESSOR i686)
include(${CMAKE_CURRENT_LIST_DIR}/toolchain-mingw-common.cmake)
