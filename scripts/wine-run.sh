#!/bin/sh
# Runs a 64-bit Windows program under Wine, quietly: the emulator that CMake
# and ctest use for the Windows build (cmake/toolchain-mingw64.cmake). Set
# WINEPREFIX to a fresh folder for a run of tests; scripts/test-windows.sh does.
WINEDEBUG=-all
export WINEDEBUG
exec /usr/lib/wine/wine64 "$@"
