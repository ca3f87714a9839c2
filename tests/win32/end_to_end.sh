#!/bin/bash
# vorbix.exe as a person uses it, under Wine in an Xvfb of its own with a
# window manager (openbox), driven with xdotool: the main window's title and
# place, a Turkish letter typed, a word typed and its entry read back, About
# opened and closed with O and the word box taking keys again, Alt+F4, and
# exit code 0. What the windows show is read with
# window_texts.exe, beside the program in the same Wine prefix.
#
#   end_to_end.sh <wine loader> <vorbix.exe> <window_texts.exe> <folder with share/>
#                 [<word> <entry> [<screenshot.png>]]
#
# The program runs in a copy of the folder, as its current folder. With a
# screenshot path, the main window showing the entry is saved there. With
# VORBIX_TEST_DPI set, the Wine prefix has that display scale.
set -euo pipefail

loader=$1
program=$(realpath "$2")
window_texts=$(realpath "$3")
lists=$(realpath "$4")
word=${5:-ci}
entry=${6:-şehir}
screenshot=${7:-}

# What the windows say, from their layouts.
tests=$(cd "$(dirname "$0")/.." && pwd)
resources="$tests/../resources"
layout_value() { python3 "$tests/support/layout_values.py" --value "$@"; }
title=$(layout_value "$resources/tform1.ui" Form1 windowTitle)
about_title=$(layout_value "$resources/tformabout.ui" formabout windowTitle)
ok_text=$(layout_value "$resources/tformabout.ui" BitBtn1 text)
about_text=$(layout_value "$resources/tformabout.ui" Label1 text)
# window_texts.exe writes line ends as \r and \n; a static control may keep
# the layout's \n or show them as \r\n.
about_crlf=$(printf '%s' "$about_text" | sed -z 's/\n/\\r\\n/g')
about_lf=$(printf '%s' "$about_text" | sed -z 's/\n/\\n/g')

fail() {
  echo "end_to_end.sh: $*" >&2
  exit 1
}

program_pid=""
work=$(mktemp -d /tmp/vorbix-e2e.XXXXXX)
# shellcheck source=tests/win32/display.sh
source "$(dirname "$0")/display.sh"
cleanup() {
  [[ -n "$program_pid" ]] && kill "$program_pid" 2>/dev/null || true
  WINEPREFIX="$work/prefix" wineserver -k >/dev/null 2>&1 || true
  stop_display
  rm -rf "$work"
}
trap cleanup EXIT

start_display || exit 1
# A Turkish keyboard map before Wine starts: Wine takes the X server's map
# once, and with it 'ç' is a key of its own (keysym ccedilla). The window
# manager comes after it, on that map.
setxkbmap tr || fail "no Turkish keyboard map (setxkbmap, package x11-xkb-utils)"
start_window_manager || exit 1
export WINEPREFIX="$work/prefix" WINEDEBUG=-all
mkdir "$WINEPREFIX"
new_prefix "$loader" || exit 1
# A display scale (VORBIX_TEST_DPI, 144 for 150 %), read when the program
# starts.
if [[ -n "${VORBIX_TEST_DPI:-}" ]]; then
  set_display_scale "$loader" "$VORBIX_TEST_DPI" || exit 1
fi

mkdir "$work/run"
cp -r "$lists/share" "$work/run/share"
(cd "$work/run" && exec "$loader" "$program") &
program_pid=$!

texts() { "$loader" "$window_texts" "$1" | tr -d '\r'; }
# The word box's text: the first Edit control's.
word_box() {
  local shown
  shown=$(texts "$title") || return 1
  sed -n 's/^control Edit //p' <<<"$shown" | head -n1
}
is_number() { [[ "$1" =~ ^-?[0-9]+$ ]]; }

# Title and place: centred on the whole desktop.
until_true xdotool search --onlyvisible --name "^$title\$" || fail "no main window"
window=$(xdotool search --onlyvisible --name "^$title\$" | head -n1)
[[ "$(xdotool getwindowname "$window")" == "$title" ]] || fail "title"
main=$(texts "$title") || fail "window_texts.exe cannot read the main window: $main"
read -r _ left top width height <<<"$(grep '^frame ' <<<"$main")"
read -r _ desktop_width desktop_height <<<"$(grep '^desktop ' <<<"$main")"
# Missing values would be taken for 0 below, and 0 is centred on 0.
for value in "$left" "$top" "$width" "$height" "$desktop_width" "$desktop_height"; do
  is_number "$value" || fail "no place of the main window in what window_texts.exe says: $main"
done
((width > 0 && height > 0 && desktop_width > 0 && desktop_height > 0)) ||
  fail "the main window or the desktop has no size: $main"
echo "main window at $left,$top, $width x $height on $desktop_width x $desktop_height"
((left == (desktop_width - width) / 2 && top == (desktop_height - height) / 2)) ||
  fail "not centred: $left,$top"

# A Turkish letter typed into the word box, which has the focus: no English
# word begins with it, so the result area shows an empty line.
# Keys go to the window that has the X focus: wait until the window manager
# has given it to the main window. A key that reaches no window of Wine's is
# lost, not late, so one that left the word box empty is pressed once more.
xdotool windowactivate --sync "$window" >/dev/null 2>&1 || true
is_active() { [[ "$(xdotool getactivewindow)" == "$window" ]]; }
until_true is_active || fail "the main window never became active"
holds_turkish_letter() { [[ "$(word_box)" == "ç" ]]; }
word_box_empty() { local shown; shown=$(word_box) && [[ -z "$shown" ]]; }
xdotool key --delay 100 ccedilla
for _ in $(seq 50); do
  holds_turkish_letter && break
  sleep 0.2
done
if ! holds_turkish_letter && word_box_empty; then
  xdotool key --delay 100 ccedilla
  until_true holds_turkish_letter || true
fi
# Another letter ("c", "?") or two of them is a fault of the keyboard's way
# into the program, and BackSpace would then take away the wrong one.
holds_turkish_letter || fail "typed \"ç\", the word box holds: \"$(word_box)\""
echo "typed \"ç\": the word box holds it"
xdotool key BackSpace

# A word typed into the word box, and its entry.
xdotool type --delay 100 "$word"
shows_entry() { texts "$title" | grep -Fxq "control Edit $entry\\r\\n"; }
until_true shows_entry || fail "typed \"$word\", the result area shows: $(texts "$title" | grep Edit)"
[[ "$(word_box)" == "$word" ]] || fail "the word box holds \"$(word_box)\", not \"$word\""
echo "typed \"$word\": $entry"
if [[ -n "$screenshot" ]]; then
  import -window root "$work/screen.png"
  # The frame with a margin for the window manager's border.
  convert "$work/screen.png" -crop "$((width + 8))x$((height + 8))+$((left - 4))+$((top - 4))" \
    +repage "$screenshot"
  echo "screenshot: $screenshot"
fi

# About: from the menu by the keyboard (F10, then Help, About); modal.
xdotool key --delay 150 F10 Right Down Return
until_true xdotool search --onlyvisible --name "^$about_title\$" || fail "no About window"
about=$(texts "$about_title")
grep -Fxq "control Button $ok_text" <<<"$about" || fail "About has no OK button"
grep -Fxq "control Static $about_crlf" <<<"$about" ||
  grep -Fxq "control Static $about_lf" <<<"$about" || fail "About text: $about"
grep -Fxq "enabled 0" <<<"$(texts "$title")" || fail "the main window takes input under About"
xdotool key o
# Gone only when window_texts.exe says there is no such window: a failure of
# Wine or of the helper is not an answer.
about_gone() {
  local shown status=0
  shown=$(texts "$about_title") || status=$?
  ((status == 1)) && [[ "$shown" == "no window" ]]
}
until_true about_gone || fail "O did not close About"
grep -Fxq "enabled 1" <<<"$(texts "$title")" || fail "the main window stays disabled"
echo "About opened and closed with O"

# The main window is active again, with the focus in the word box: keys
# typed now reach it without anyone activating the window.
xdotool type --delay 100 "x"
word_box_took_key() { [[ "$(word_box)" == "${word}x" ]]; }
until_true word_box_took_key ||
  fail "after About, \"x\" did not reach the word box: \"$(word_box)\""
echo "after About, the word box takes keys"

# Alt+F4 ends the program with exit code 0.
xdotool windowactivate --sync "$window" >/dev/null 2>&1 || true
xdotool key alt+F4
status=0
wait "$program_pid" || status=$?
program_pid=""
((status == 0)) || fail "exit code $status"
echo "Alt+F4: exit code 0"
