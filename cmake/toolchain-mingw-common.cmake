# What both MinGW toolchains share. The toolchain file that includes this sets
# VORBIX_MINGW_TRIPLET first.
set(CMAKE_SYSTEM_NAME Windows)

# Debian's posix-thread compilers: the win32-thread ones have no std::mutex,
# which GoogleTest needs.
set(CMAKE_C_COMPILER ${VORBIX_MINGW_TRIPLET}-gcc-posix)
set(CMAKE_CXX_COMPILER ${VORBIX_MINGW_TRIPLET}-g++-posix)
set(CMAKE_RC_COMPILER ${VORBIX_MINGW_TRIPLET}-windres)

set(CMAKE_FIND_ROOT_PATH /usr/${VORBIX_MINGW_TRIPLET})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)

# Static, so that the programs need only Windows' own DLLs: no libstdc++,
# libgcc or winpthread DLL beside them. zlib's import library is passed over
# for its static one as well (FindZLIB).
set(CMAKE_EXE_LINKER_FLAGS_INIT "-static")
set(ZLIB_USE_STATIC_LIBS ON)
