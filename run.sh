#!/usr/bin/env bash
# Installs what it needs and is missing, builds, and starts the dictionary window
# from the repository root, where it finds the word lists share/english and
# share/turkish (imported from FreeDict on the first run).
set -euo pipefail
cd "$(dirname "$0")"

# Only what building, importing and starting take (scripts/install-deps.sh
# names the sets): nothing for the tests, Windows or the packages.
scripts/install-deps.sh --run

cmake -S . -B build/release -DCMAKE_BUILD_TYPE=RelWithDebInfo -DVORBIX_TESTS=OFF \
  -DVORBIX_BENCH=OFF >/dev/null

# On the first run there are no word lists yet: import FreeDict's
# English-Turkish dictionary (installed above). Lists that are already there
# are the user's own and are never replaced.
if [ ! -e share/english ] || [ ! -e share/turkish ]; then
  for list in share/english share/turkish; do
    if [ -e "$list" ]; then
      echo "run.sh: $list is there but its partner is missing; add the other list, or move $list away to import FreeDict's lists" >&2
      exit 1
    fi
  done
  cmake --build build/release -j "$(nproc)" --target vorbix-import
  build/release/tools/vorbix-import -C . /usr/share/dictd/freedict-eng-tur.index
fi

cmake --build build/release -j "$(nproc)" --target vorbix vorbix-lookup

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

exec build/release/app/vorbix
