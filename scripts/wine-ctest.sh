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
VORBIX_WINE_TEMPLATE=$(mktemp -d /tmp/vorbix-wine-template.XXXXXX)
export WINEPREFIX VORBIX_WINE_TEMPLATE WINEDEBUG=-all WINEDLLOVERRIDES="mscoree=;mshtml="
cleanup() {
  wineserver -k >/dev/null 2>&1 || true
  rm -rf "$WINEPREFIX" "$VORBIX_WINE_TEMPLATE"
}
trap cleanup EXIT
# Wine's set-up of a prefix takes several seconds of processor time, and many
# times that under the 32-bit Wine on an emulated x86. It is done once, in
# VORBIX_WINE_TEMPLATE, and every test that needs a prefix of its own starts
# from a copy (tests/win32/display.sh's new_prefix), as the run's shared
# prefix does. The template's server must end first: it writes the registry
# to the prefix's files only then. Wine's own processes keep the streams they
# were started with, so they get none of ours: a test that started them would
# keep ctest waiting for the end of its output.
WINEPREFIX=$VORBIX_WINE_TEMPLATE "$loader" wineboot --init </dev/null >/dev/null 2>&1
WINEPREFIX=$VORBIX_WINE_TEMPLATE wineserver -w </dev/null >/dev/null 2>&1
cp -a "$VORBIX_WINE_TEMPLATE/." "$WINEPREFIX/"
# One server for the whole run, and its session started here, quickly now
# that the prefix is set up.
wineserver -p </dev/null >/dev/null 2>&1
"$loader" wineboot --init </dev/null >/dev/null 2>&1
ctest --test-dir "$build" --output-on-failure "$@"
