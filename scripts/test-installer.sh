#!/usr/bin/env bash
# The installer's stage of ./test.sh, after scripts/test-windows.sh: makes the
# packages and the installer with scripts/package-windows.sh, builds the
# test's Windows helpers (installed_info.exe, window_texts.exe) in the test
# build build/win64, and runs tests/installer/installer_test.sh under the
# 32-bit Wine, which the installer needs.
set -euo pipefail
cd "$(dirname "$0")/.."

export CCACHE_DIR=${CCACHE_DIR:-$PWD/build/ccache}
if [[ ! -f build/win64/CMakeCache.txt ]]; then
  echo "test-installer.sh: no build/win64; scripts/test-windows.sh makes it" >&2
  exit 1
fi

echo "Windows installer: packages"
scripts/package-windows.sh
cmake --build build/win64 -j "$(nproc)" --target installed_info window_texts
version=$(sed -n 's/^CMAKE_PROJECT_VERSION:STATIC=//p' build/win64/CMakeCache.txt)
setup=build/windows/vorbix-$version-setup.exe
[[ -f "$setup" ]] || { echo "test-installer.sh: package-windows.sh wrote no $setup" >&2; exit 1; }

echo "Windows installer: install, run, reinstall and uninstall under Wine"
scripts/win32-namespace.sh tests/win32/with_display.sh --window-manager \
  tests/installer/installer_test.sh "$setup" \
  build/windows/stage-win64/vorbix build/windows/stage-win32/vorbix "$version" \
  build/win64/tests/installer/installed_info.exe build/win64/tests/win32/window_texts.exe
echo "Windows installer passed."
