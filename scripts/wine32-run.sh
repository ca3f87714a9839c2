#!/bin/sh
# Runs a 32-bit Windows program under Wine, quietly: the emulator that CMake
# and ctest use for the 32-bit Windows build (cmake/toolchain-mingw32.cmake).
# Wine's 32-bit side is i386 Linux code, which this machine's processor runs
# only through qemu-i386: start everything that uses this inside
# scripts/win32-namespace.sh, the Wine server and prefix included (see
# scripts/test-windows.sh). /usr/bin/wine takes the 32-bit loader, which
# hands a 64-bit program to the 64-bit one, so either kind runs.
WINEDEBUG=${WINEDEBUG:--all}
export WINEDEBUG
exec /usr/bin/wine "$@"
