#!/usr/bin/env bash
# Runs a Windows build's tests under Wine in a fresh Wine prefix, removed
# afterwards:
#   scripts/wine-ctest.sh <wine loader> <build folder> [ctest options...]
# For the 32-bit build the whole of it goes inside scripts/win32-namespace.sh
# (see scripts/test-windows.sh). Exits with ctest's code.
set -euo pipefail

loader=$1
build=$2
shift 2

WINEPREFIX=$(mktemp -d /tmp/vorbix-wine.XXXXXX)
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
"$loader" wineboot --init </dev/null >/dev/null 2>&1
ctest --test-dir "$build" --output-on-failure "$@"
