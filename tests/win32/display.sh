# shellcheck shell=bash
# Sourced by the scripts that show Windows programs' windows under Wine: the
# one place that starts an X server (with tests/support/xvfb.sh, as every
# test does) and its window manager, the one that makes a fresh Wine prefix,
# and the one that gives a prefix a display scale. Each function returns 1
# and says why on standard error when it fails; stop_display ends what they
# started (call it on exit).

# shellcheck source=tests/win32/until_true.sh
source "$(dirname "${BASH_SOURCE[0]}")/until_true.sh"

# Resolved now: a script may change folders before it starts the display.
display_server=$(cd "$(dirname "${BASH_SOURCE[0]}")/../support" && pwd)/xvfb.sh
display_xvfb=""
display_window_manager=""
display_log=""

# start_display: an X server on a free display (tests/support/xvfb.sh, the
# one place that starts one); exports DISPLAY.
start_display() {
  local number_file number
  number_file=$(mktemp)
  "$display_server" >"$number_file" &
  display_xvfb=$!
  until_true test -s "$number_file"
  number=$(head -n1 "$number_file")
  rm -f "$number_file"
  if [[ -z "$number" ]]; then
    echo "${0##*/}: Xvfb did not start" >&2
    return 1
  fi
  export DISPLAY=":$number"
}

# start_window_manager: openbox on $DISPLAY, ready before any program's
# window comes: it gives windows the focus that typed keys need. A display
# that has a window manager already keeps it.
start_window_manager() {
  wm_ready() { xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id'; }
  wm_ready && return 0
  display_log=$(mktemp)
  openbox --sm-disable >"$display_log" 2>&1 &
  display_window_manager=$!
  local deadline=$((SECONDS + 60))
  until wm_ready; do
    if ! kill -0 "$display_window_manager" 2>/dev/null; then
      echo "${0##*/}: openbox ended at its start: $(cat "$display_log")" >&2
      return 1
    fi
    if ((SECONDS >= deadline)); then
      echo "${0##*/}: openbox did not take the display within 60 s: $(cat "$display_log")" >&2
      return 1
    fi
    sleep 0.2
  done
}

# new_prefix [<wine loader>]: a fresh Wine prefix in $WINEPREFIX (an empty
# folder), with its Wine session started. A run of tests
# (scripts/wine-ctest.sh) sets up one prefix first and names it in
# VORBIX_WINE_TEMPLATE: a copy of it costs a fraction of what Wine's own
# set-up of a prefix costs, which under the 32-bit Wine on an emulated x86 is
# many seconds of processor time for every test. Without one, the loader sets
# the prefix up; without a loader either, the first program started in it
# does. The session's own processes (services.exe and the others) keep the
# streams of the program that starts them, so the loader's wineboot starts
# them with none of ours: a test's output then ends with the test.
new_prefix() {
  if [[ -n "${VORBIX_WINE_TEMPLATE:-}" ]]; then
    cp -a "$VORBIX_WINE_TEMPLATE/." "$WINEPREFIX/" || {
      echo "${0##*/}: could not copy the Wine prefix $VORBIX_WINE_TEMPLATE" >&2
      return 1
    }
  fi
  if [[ -n "${1:-}" ]]; then
    "$1" wineboot -i </dev/null >/dev/null 2>&1 || {
      echo "${0##*/}: no Wine prefix in $WINEPREFIX" >&2
      return 1
    }
  fi
}

# set_display_scale <wine loader> <dpi>: the display scale of $WINEPREFIX
# (96 for 100 %, 144 for 150 %, ...), which Wine reads from LogPixels when
# each program starts.
set_display_scale() {
  "$1" reg add 'HKCU\Control Panel\Desktop' /v LogPixels /t REG_DWORD /d "$2" /f \
    >/dev/null 2>&1 || {
    echo "${0##*/}: no display scale $2 in $WINEPREFIX" >&2
    return 1
  }
}

stop_display() {
  if [[ -n "$display_window_manager" ]]; then
    kill "$display_window_manager" 2>/dev/null || true
    wait "$display_window_manager" 2>/dev/null || true
  fi
  if [[ -n "$display_xvfb" ]]; then
    kill "$display_xvfb" 2>/dev/null || true
    wait "$display_xvfb" 2>/dev/null || true
  fi
  [[ -n "$display_log" ]] && rm -f "$display_log"
  display_window_manager=""
  display_xvfb=""
  display_log=""
}
