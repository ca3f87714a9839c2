#!/usr/bin/env bash
# The Windows stage of ./test.sh: cross-builds the 64-bit and the 32-bit
# Release with the tests (warnings as errors) in build/win64 and build/win32,
# and runs each build's tests under Wine: the 64-bit ones under wine64, the
# 32-bit ones under the 32-bit Wine, whose i386 Linux side runs through
# qemu-i386 inside scripts/win32-namespace.sh (this machine's kernel runs no
# 32-bit code itself). Every program must need no DLL beyond Windows' own.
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
  if grep -Eiv '^(kernel32|msvcrt|shell32|user32|gdi32|comctl32|comdlg32|ole32|oleaut32|advapi32|windowscodecs|oleacc|uxtheme|shlwapi|gdiplus|version)\.dll$' <<<"$dlls"; then
    echo "test-windows.sh: $exe needs a DLL that Windows does not have (above)" >&2
    exit 1
  fi
}

# cross_build DIR BITS TRIPLET: a Release build with its tests and warnings
# as errors in DIR with the MinGW toolchain of BITS, every program it makes
# checked for DLLs, and the shipped ones for what Windows 7 SP1 has.
cross_build() {
  local dir=$1 bits=$2 triplet=$3
  cmake -S . -B "$dir" -DCMAKE_TOOLCHAIN_FILE="cmake/toolchain-mingw$bits.cmake" \
    -DCMAKE_BUILD_TYPE=Release -DVORBIX_WERROR=ON -DVORBIX_TESTS=ON "${launcher[@]}" >/dev/null
  cmake --build "$dir" -j "$jobs"
  # But for tests/windows7's programs, built to need what Windows lacks.
  while IFS= read -r exe; do
    check_dlls "$exe" "$triplet-objdump"
  done < <(find "$dir" -name '*.exe' -not -path '*/CMakeFiles/*' -not -path '*/tests/windows7/*')
  scripts/check-windows7.sh "$triplet-objdump" "$triplet-g++-posix" \
    "$dir/app/vorbix.exe" "$dir/tools/vorbix-lookup.exe" "$dir/tools/vorbix-import.exe"
}

# scripts/test-windows.sh [64|32]: one of the two stages (./test.sh times
# them apart), or both.
only=${1:-}
case $only in
  "" | 64 | 32) ;;
  *)
    echo "usage: scripts/test-windows.sh [64|32]" >&2
    exit 2
    ;;
esac

if [[ $only != 32 ]]; then
  echo "Windows, 64-bit: build"
  cross_build build/win64 64 x86_64-w64-mingw32

  echo "Windows, 64-bit: tests under Wine"
  scripts/wine-ctest.sh scripts/wine-run.sh build/win64 -j "$jobs"
fi

if [[ $only != 64 ]]; then
  echo "Windows, 32-bit: build"
  started=$SECONDS
  cross_build build/win32 32 i686-w64-mingw32

  echo "Windows, 32-bit: tests under the 32-bit Wine on an emulated x86"
  # Twice as many tests at once as processors: a test spends much of its time
  # waiting, on the Wine server and on windows, and the longest test alone
  # (vorbix_import_test) then sets the run's length.
  scripts/win32-namespace.sh scripts/wine-ctest.sh scripts/wine32-run.sh build/win32 -j "$((jobs * 2))"
  echo "Windows, 32-bit: build and tests took $((SECONDS - started)) s"
fi
echo "Windows stage passed."
