#!/usr/bin/env bash
# Sets up everything that is missing, builds, and starts the dictionary window
# from the repository root, where it finds the word lists share/english and
# share/turkish.
set -euo pipefail
cd "$(dirname "$0")"

scripts/install-deps.sh

# Qt cannot start without a display and would say so in a stack of warnings;
# say it in one line instead. QT_QPA_PLATFORM (offscreen, vnc, ...) names a
# platform that needs none.
if [ -z "${QT_QPA_PLATFORM:-}" ]; then
  if [ -z "${DISPLAY:-}" ]; then
    echo "run.sh: no display to show the window on (DISPLAY is not set): start it from a graphical session" >&2
    exit 1
  fi
  if ! xdotool getdisplaygeometry >/dev/null 2>&1; then
    echo "run.sh: cannot open the display \"$DISPLAY\": is the X server running and may this user use it?" >&2
    exit 1
  fi
fi

cmake -S . -B build/release -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build build/release -j "$(nproc)" --target vorbix

exec build/release/app/vorbix
