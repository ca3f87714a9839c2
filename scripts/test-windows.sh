#!/usr/bin/env bash
# The Windows stage of ./test.sh: cross-builds the 64-bit Release with the
# tests (warnings as errors) in build/win64 and runs them under Wine, then
# builds and links the 32-bit programs in build/win32. The 32-bit programs are
# not run: this machine's kernel runs no 32-bit code, so Wine cannot start
# them here. Every program must need no DLL beyond Windows' own.
set -euo pipefail
cd "$(dirname "$0")/.."

jobs=$(nproc)
export CCACHE_DIR=${CCACHE_DIR:-$PWD/build/ccache}
launcher=()
if command -v ccache >/dev/null; then
  launcher=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache -DCMAKE_C_COMPILER_LAUNCHER=ccache)
fi

# Static linking leaves only the system's own DLLs; a C++ runtime, zlib or
# threads DLL would be missing on a Windows machine.
check_dlls() {
  local exe=$1 objdump=$2
  local dlls
  dlls=$("$objdump" -p "$exe" | sed -n 's/^\s*DLL Name: //p')
  if grep -Eiv '^(kernel32|msvcrt|shell32|user32|gdi32|comctl32|comdlg32|ole32|oleaut32|advapi32|windowscodecs|oleacc|uxtheme|shlwapi|gdiplus)\.dll$' <<<"$dlls"; then
    echo "test-windows.sh: $exe needs a DLL that Windows does not have (above)" >&2
    exit 1
  fi
}

# cross_build DIR BITS TESTS OBJDUMP: a Release build with warnings as
# errors in DIR with the MinGW toolchain of BITS, its tests ON or OFF, and
# every program it makes checked for DLLs.
cross_build() {
  local dir=$1 bits=$2 tests=$3 objdump=$4
  cmake -S . -B "$dir" -DCMAKE_TOOLCHAIN_FILE="cmake/toolchain-mingw$bits.cmake" \
    -DCMAKE_BUILD_TYPE=Release -DVORBIX_WERROR=ON -DVORBIX_TESTS="$tests" "${launcher[@]}" >/dev/null
  cmake --build "$dir" -j "$jobs"
  while IFS= read -r exe; do
    check_dlls "$exe" "$objdump"
  done < <(find "$dir" -name '*.exe' -not -path '*/CMakeFiles/*')
}

echo "Windows, 64-bit: build"
cross_build build/win64 64 ON x86_64-w64-mingw32-objdump

echo "Windows, 64-bit: tests under Wine"
WINEPREFIX=$(mktemp -d)
export WINEPREFIX WINEDEBUG=-all WINEDLLOVERRIDES="mscoree=;mshtml="
cleanup() {
  wineserver -k >/dev/null 2>&1 || true
  rm -rf "$WINEPREFIX"
}
trap cleanup EXIT
# One server for the whole run, and the prefix made once before the tests:
# its first start takes several seconds. Wine's own processes keep the
# streams they were started with, so they get none of ours.
wineserver -p </dev/null >/dev/null 2>&1
/usr/lib/wine/wine64 wineboot --init </dev/null >/dev/null 2>&1
ctest --test-dir build/win64 --output-on-failure -j "$jobs"

echo "Windows, 32-bit: build and link (not run)"
cross_build build/win32 32 OFF i686-w64-mingw32-objdump
echo "Windows stage passed."
