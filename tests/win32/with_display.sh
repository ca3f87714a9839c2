#!/bin/bash
# Runs a command under Wine's conditions for windows: an X server (an Xvfb
# of its own unless DISPLAY is set) and a fresh Wine prefix, both removed
# afterwards. Exits with the command's code.
#   with_display.sh [--window-manager] [--wine <wine loader>] <command> [arguments...]
# --window-manager starts openbox on the display too (for a test that types
# keys: the window manager gives the focus). With VORBIX_TEST_DPI set (96,
# 144, 192, ...) the prefix gets that display scale, written with the Wine
# loader that --wine names, the one the command's programs run with.
set -euo pipefail

window_manager=""
loader=""
while (($# > 0)); do
  case $1 in
    --window-manager) window_manager=1 ;;
    --wine)
      loader=$2
      shift
      ;;
    *) break ;;
  esac
  shift
done
(($# > 0)) || { echo "with_display.sh: no command" >&2; exit 2; }

# shellcheck source=tests/win32/display.sh
source "$(dirname "$0")/display.sh"

own_prefix=""
cleanup() {
  if [[ -n "$own_prefix" ]]; then
    wineserver -k >/dev/null 2>&1 || true
    rm -rf "$own_prefix"
  fi
  stop_display
}
trap cleanup EXIT

if [[ -z "${DISPLAY:-}" ]]; then
  start_display || exit 1
fi
if [[ -n "$window_manager" ]]; then
  start_window_manager || exit 1
fi
# A prefix of its own always: a Wine prefix's session keeps the display that
# its first program found, and one started without an X server (as a test
# run's shared prefix may be) can show no window.
own_prefix=$(mktemp -d /tmp/vorbix-wine.XXXXXX)
export WINEPREFIX="$own_prefix"
export WINEDEBUG="${WINEDEBUG:--all}"
new_prefix "$loader" || exit 1

if [[ -n "${VORBIX_TEST_DPI:-}" ]]; then
  if [[ -z "$loader" ]]; then
    echo "with_display.sh: VORBIX_TEST_DPI needs --wine <wine loader>" >&2
    exit 2
  fi
  set_display_scale "$loader" "$VORBIX_TEST_DPI" || exit 1
fi

"$@"
