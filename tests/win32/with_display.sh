#!/bin/bash
# Runs a Windows program under Wine with what its windows need: an X server
# (an Xvfb of its own unless DISPLAY is set) and a fresh Wine prefix, both
# removed afterwards. Exits with the program's code.
#   with_display.sh <wine loader> <program.exe> [arguments...]
set -euo pipefail

own_xvfb=""
own_prefix=""
cleanup() {
  if [[ -n "$own_prefix" ]]; then
    wineserver -k >/dev/null 2>&1 || true
    rm -rf "$own_prefix"
  fi
  if [[ -n "$own_xvfb" ]]; then
    kill "$own_xvfb" 2>/dev/null || true
    wait "$own_xvfb" 2>/dev/null || true
  fi
}
trap cleanup EXIT

if [[ -z "${DISPLAY:-}" ]]; then
  # Xvfb picks a free display and writes its number once it takes clients.
  number_file=$(mktemp)
  Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp 3>"$number_file" 2>/dev/null &
  own_xvfb=$!
  for _ in $(seq 100); do
    [[ -s "$number_file" ]] && break
    sleep 0.1
  done
  display=$(head -n1 "$number_file")
  rm -f "$number_file"
  if [[ -z "$display" ]]; then
    echo "with_display.sh: Xvfb did not start" >&2
    exit 1
  fi
  export DISPLAY=":$display"
fi
# A prefix of its own always: a Wine prefix's session keeps the display that
# its first program found, and one started without an X server (as a test
# run's shared prefix may be) can show no window.
own_prefix=$(mktemp -d /tmp/vorbix-wine.XXXXXX)
export WINEPREFIX="$own_prefix"
export WINEDEBUG="${WINEDEBUG:--all}"

# A display scale for the prefix (VORBIX_TEST_DPI: 96, 144, 192, ...): Wine
# reads it from LogPixels when each of the prefix's programs starts.
if [[ -n "${VORBIX_TEST_DPI:-}" ]]; then
  "$1" reg add 'HKCU\Control Panel\Desktop' /v LogPixels /t REG_DWORD /d "$VORBIX_TEST_DPI" /f \
    >/dev/null 2>&1
fi

"$@"
