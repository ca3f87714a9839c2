#!/bin/bash
# The Windows installer as a user meets it, under Wine in a fresh prefix with
# an Xvfb of its own: a silent install, what it put where (files, Start-menu
# shortcut, uninstall entry), the version information of every program, the
# installed vorbix.exe started from its shortcut and finding a word in the
# installed lists, Setup and the uninstaller stopping without a change while
# vorbix.exe or vorbix-lookup.exe runs (started from a folder without lists,
# which answers from the installed ones), a second install over the first that
# keeps the word lists the user replaced and removes a file that only the
# earlier version had, a silent uninstall that keeps and names a changed
# list, its pair and the files the user added, an install into a
# folder of the user's choice that uninstalls to nothing, and on a 32-bit
# Windows (a 32-bit prefix) the 32-bit programs. First of all, the pages'
# language follows the system's.
#
#   installer_test.sh <setup.exe> <64-bit package folder> <32-bit package folder>
#                     <version> <installed_info.exe> <window_texts.exe>
#
# The installer is a 32-bit program: run this inside scripts/win32-namespace.sh,
# under tests/win32/with_display.sh with its window manager:
#   scripts/win32-namespace.sh tests/win32/with_display.sh --window-manager \
#     tests/installer/installer_test.sh ...
set -euo pipefail

setup=$(realpath "$1")
stage64=$(realpath "$2")
stage32=$(realpath "$3")
version=$4
installed_info=$(realpath "$5")
window_texts=$(realpath "$6")
# The main window's title, from its layout.
tests=$(cd "$(dirname "$0")/.." && pwd)
title=$(python3 "$tests/support/layout_values.py" --value "$tests/../resources/tform1.ui" \
  Form1 windowTitle)
uninstall_key='HKCU\Software\Microsoft\Windows\CurrentVersion\Uninstall\Vorbix'

fail() {
  echo "installer_test.sh: $*" >&2
  exit 1
}
step() { echo "-- $* (${SECONDS}s)"; }

# tests/win32/with_display.sh --window-manager gives the X server, the fresh
# prefix and the window manager, which lets xdotool give the program's window
# the focus.
[[ -n "${DISPLAY:-}" && -n "${WINEPREFIX:-}" ]] ||
  fail "run under tests/win32/with_display.sh --window-manager"
work=$(mktemp -d /tmp/vorbix-installer.XXXXXX)
trap 'rm -rf "$work"' EXIT

# shellcheck source=../win32/until_true.sh
source "$(dirname "$0")/../win32/until_true.sh"

export WINEDEBUG=-all WINEDLLOVERRIDES="mscoree=;mshtml="
# The 64-bit loader for the 64-bit programs, Wine's own among them; the
# installer and the uninstaller go through `wine`, which starts the 32-bit
# one (here by way of qemu, far slower).
wine64=/usr/lib/wine/wine64
"$wine64" wineboot -i >/dev/null 2>&1 || fail "no Wine prefix"

# Wine's own output ends lines with CR LF.
win() { "$wine64" "$@" 2>/dev/null | tr -d '\r'; }
info() { win "$installed_info" "$@"; }
# The value of "key value" lines for a key.
field() { sed -n "s/^$1 //p"; }
# A Windows path's Unix one; a failure of winepath fails the test, as it
# would otherwise leave an empty path that no file is at.
unix_path() {
  local path
  path=$(winepath -u "$1" 2>/dev/null) && [[ -n "$path" ]] || fail "winepath has no Unix path for $1"
  echo "$path"
}
# Whether nothing is at a Windows path.
absent() {
  local path
  path=$(unix_path "$1") || exit 1
  [[ ! -e "$path" ]]
}
# Every registry key and value under HKCU\Software; one that cannot be read
# fails the test instead of holding nothing of ours.
software_keys() { win reg query 'HKCU\Software' /s || fail "cannot read HKCU\Software"; }
has_uninstall_key() {
  local keys
  keys=$(software_keys) || exit 1
  holds "$keys" -ix 'HKEY_CURRENT_USER\\Software\\Microsoft\\Windows\\CurrentVersion\\Uninstall\\Vorbix'
}
# The uninstall entry's value of a name, or nothing when there is none.
reg_value() {
  win reg query "$uninstall_key" /v "$1" | sed -n "s/^ *$1 *REG_[A-Z_]* *//p"
}
# Our files and folders anywhere in the user's profile, and our registry
# entries. The uninstaller's log in the temporary folder is left out.
ours_on_disk() {
  find "$WINEPREFIX/drive_c/users" -iname '*vorbix*' -not -name vorbix-uninstall.log
}
uninstall_entries() {
  win reg query 'HKCU\Software\Microsoft\Windows\CurrentVersion\Uninstall' /s |
    grep -c 'DisplayName *REG_SZ *Vorbix Dictionary$' || true
}
run_installer() {
  wine "$setup" /S "$@" >/dev/null 2>&1 || fail "the installer ended with $? ($*)"
  wineserver -w
}
# The package's files, with the uninstaller that the installer adds.
files_in() { (cd "$1" && find . -type f | sed 's|^\./||' | LC_ALL=C sort); }
expected_files() { { files_in "$stage64"; echo uninstall.exe; } | LC_ALL=C sort; }
# Whether TEXT holds a line that grep's PATTERN matches: grep -q reading a
# pipe would end it early, and under pipefail the writer's SIGPIPE would then
# turn a match into a mismatch.
holds() {
  local text=$1
  shift
  grep -q "$@" <<<"$text"
}

local_appdata=$(win cmd /c echo %LOCALAPPDATA%)
appdata=$(win cmd /c echo %APPDATA%)
folder="$local_appdata\\Programs\\Vorbix"
shortcut="$appdata\\Microsoft\\Windows\\Start Menu\\Programs\\Vorbix Dictionary.lnk"

step "the pages in the system's language"
# The installer's window title says which language its pages speak. It is
# left open on its first page and ended with the prefix's processes.
for case in "en_US.UTF-8:Vorbix Dictionary Setup" "tr_TR.UTF-8:Vorbix Dictionary Kurulumu"; do
  locale=${case%%:*} setup_title=${case#*:}
  LANG=$locale LC_ALL=$locale wine "$setup" >/dev/null 2>&1 &
  setup_pid=$!
  until_true xdotool search --onlyvisible --name "^$setup_title\$" ||
    fail "$locale: no window \"$setup_title\": $(xdotool search --onlyvisible --name . getwindowname %@ 2>/dev/null | tr '\n' ' ')"
  wineserver -k || true
  wait "$setup_pid" || true
  echo "$locale: $setup_title"
done

step "a silent install into a fresh prefix"
run_installer
unix_folder=$(unix_path "$folder")
[[ -d "$unix_folder" ]] || fail "nothing in $folder: $(ours_on_disk)"
[[ "$(files_in "$unix_folder")" == "$(expected_files)" ]] ||
  fail "installed files differ: $(diff <(expected_files) <(files_in "$unix_folder") | tr '\n' ' ')"
while IFS= read -r file; do
  cmp -s "$stage64/$file" "$unix_folder/$file" || fail "$file is not the 64-bit package's"
done < <(files_in "$stage64")
echo "installed $(files_in "$unix_folder" | wc -l) files into $folder, the 64-bit programs"

step "the Start-menu shortcut"
[[ -f "$(unix_path "$shortcut")" ]] || fail "no shortcut $shortcut"
link=$(info shortcut "$shortcut") || fail "cannot read the shortcut: $link"
check_equal() { [[ "$2" == "$3" ]] || fail "$1 is \"$2\", not \"$3\""; }
check_equal "the shortcut's target" "$(field target <<<"$link")" "$folder\\vorbix.exe"
check_equal "the shortcut's working folder" "$(field folder <<<"$link")" "$folder"
check_equal "the shortcut's icon" "$(field icon <<<"$link")" "$folder\\vorbix.exe"
check_equal "the shortcut's icon index" "$(field icon_index <<<"$link")" 0
check_equal "the shortcut's arguments" "$(field arguments <<<"$link")" ""
echo "$shortcut starts vorbix.exe in $folder"

step "the uninstall entry"
check_registry() {
  local where=$1
  check_equal DisplayName "$(reg_value DisplayName)" "Vorbix Dictionary"
  check_equal DisplayVersion "$(reg_value DisplayVersion)" "$version"
  check_equal Publisher "$(reg_value Publisher)" "The Vorbix team"
  check_equal DisplayIcon "$(reg_value DisplayIcon)" "$where\\vorbix.exe,0"
  check_equal InstallLocation "$(reg_value InstallLocation)" "$where"
  check_equal UninstallString "$(reg_value UninstallString)" "\"$where\\uninstall.exe\""
  check_equal QuietUninstallString "$(reg_value QuietUninstallString)" "\"$where\\uninstall.exe\" /S"
  check_equal NoModify "$(reg_value NoModify)" 0x1
  check_equal NoRepair "$(reg_value NoRepair)" 0x1
  # The names of the files Setup installed but the word lists, which the
  # next install goes by.
  check_equal Files "$(reg_value Files)" \
    "|$(files_in "$stage64" | grep -vx 'share/english\|share/turkish' | tr '/\n' '\\|')"
  # What Setup installed of each word list begins with its size.
  local list
  for list in English Turkish; do
    holds "$(reg_value ${list}List)" "^[0-9]\+ [-0-9]\+ [-0-9]\+\$" || fail "${list}List: $(reg_value ${list}List)"
  done
  # The size in KiB of what was installed, give or take a KiB a file.
  local size files
  size=$(($(reg_value EstimatedSize)))
  files=$(files_in "$(unix_path "$where")" | wc -l)
  local bytes
  bytes=$(find "$(unix_path "$where")" -type f -printf '%s\n' | awk '{ n += $1 } END { print n }')
  ((size >= bytes / 1024 - files && size <= bytes / 1024 + files)) ||
    fail "EstimatedSize $size KiB for $bytes bytes"
}
# The key as the check for its removal looks for it.
has_uninstall_key || fail "no key $uninstall_key in: $(software_keys)"
check_registry "$folder"
for list in english turkish; do
  check_equal "the recorded size of share\\$list" "$(reg_value "${list^}List" | cut -d' ' -f1)" \
    "$(stat -c %s "$unix_folder/share/$list")"
done
echo "$uninstall_key holds its values"

step "the version information of every program, 64-bit and 32-bit"
IFS=. read -r -a parts <<<"$version"
while ((${#parts[@]} < 4)); do parts+=(0); done
quad=$(IFS=.; echo "${parts[*]}")
check_version() {
  local exe=$1 machine=$2 name
  name=$(basename "$exe")
  local windows_path
  windows_path=$(winepath -w "$exe" 2>/dev/null)
  check_equal "$exe's machine" "$(info machine "$windows_path" | field machine)" "$machine"
  local text
  text=$(info version "$windows_path") || fail "$exe: $text"
  check_equal "$name's file version" "$(field file_version <<<"$text")" "$quad"
  check_equal "$name's product version" "$(field product_version <<<"$text")" "$quad"
  check_equal "$name's FileVersion" "$(field FileVersion <<<"$text")" "$version"
  check_equal "$name's ProductVersion" "$(field ProductVersion <<<"$text")" "$version"
  check_equal "$name's ProductName" "$(field ProductName <<<"$text")" "Vorbix Dictionary"
  check_equal "$name's OriginalFilename" "$(field OriginalFilename <<<"$text")" "$name"
  check_equal "$name's file type" "$(field file_type <<<"$text")" 1
  [[ -n "$(field FileDescription <<<"$text")" ]] || fail "$name has no FileDescription"
  holds "$(field LegalCopyright <<<"$text")" '^Copyright (C) [0-9]* The Vorbix team' ||
    fail "$name's LegalCopyright: $(field LegalCopyright <<<"$text")"
  echo "$exe: $(field FileDescription <<<"$text") $(field FileVersion <<<"$text")"
}
for exe in vorbix.exe vorbix-lookup.exe vorbix-import.exe; do
  check_version "$unix_folder/$exe" x86-64
  check_version "$stage32/$exe" i386
done

step "vorbix-import.exe makes the installed lists again, with the forms' data beside it"
# The installed lists were made on Linux from the same dictionary and data:
# the installed program, reading english-forms\ beside itself, makes the
# same bytes.
index=/usr/share/dictd/freedict-eng-tur.index
if [[ -f "$index" ]]; then
  mkdir -p "$work/import"
  windows_index=$(winepath -w "$index" 2>/dev/null) || fail "winepath has no Windows path for $index"
  summary=$(cd "$work/import" && "$wine64" "$unix_folder/vorbix-import.exe" "$windows_index" \
    2>&1 | tr -d '\r') || fail "vorbix-import.exe failed: $summary"
  holds "$summary" '^Forms added: *[1-9]' || fail "vorbix-import.exe added no forms: $summary"
  holds "$summary" '^Derivations: *[1-9]' ||
    fail "vorbix-import.exe added no derived words (english-forms\\wordnet\\data.*): $summary"
  for list in english turkish; do
    cmp -s "$work/import/share/$list" "$unix_folder/share/$list" ||
      fail "vorbix-import.exe made another share\\$list than the installed one"
  done
  grep '^Forms added:' <<<"$summary"
elif [[ ${VORBIX_REQUIRE_DEBIAN_DATA:-} == 1 ]]; then
  fail "$index is not installed (VORBIX_REQUIRE_DEBIAN_DATA is 1)"
else
  echo "skipped: $index is not installed"
fi

step "vorbix.exe started from its shortcut"
# The word's entry is the Turkish line of the first English line that
# begins with it. Each letter typed shows a line; those of "book" are lines
# that Wine lays out: the lines of "a" and "ap", whose pronunciations begin
# with a stress mark, end the program under Wine through a fault of Wine's
# own (docs/windows.md, "A fault of Wine's, not of Windows").
word=book
line=$(grep -n -m1 "^$word" "$unix_folder/share/english" | cut -d: -f1)
[[ -n "$line" ]] || fail "no \"$word\" in the installed lists"
entry=$(sed -n "${line}p" "$unix_folder/share/turkish")
# Started from a folder without share\, as Explorer starts a shortcut: only
# the shortcut's working folder lets the program find its lists.
(cd "$work" && exec "$wine64" start /unix "$(unix_path "$shortcut")" >/dev/null 2>&1) ||
  fail "wine start did not start the shortcut"
texts() { win "$window_texts" "$1"; }
until_true xdotool search --onlyvisible --name "^$title\$" ||
  fail "no main window: $(xdotool search --onlyvisible --name . getwindowname %@ 2>/dev/null | tr '\n' ' ')"
window=$(xdotool search --onlyvisible --name "^$title\$" | head -n1)
xdotool windowactivate --sync "$window" >/dev/null 2>&1 || true
xdotool type --delay 100 "$word"
shows_entry() { holds "$(texts "$title")" -F "control Edit $entry"; }
until_true shows_entry || fail "typed \"$word\", the window shows: $(texts "$title" | grep Edit)"
echo "typed \"$word\": $entry"

# A silent run while one of the programs runs from the install folder: it
# must end with an error and change nothing.
check_whole() {
  [[ "$(files_in "$unix_folder")" == "$(expected_files)" ]] ||
    fail "$1: the install is no longer whole: $(diff <(expected_files) <(files_in "$unix_folder") | tr '\n' ' ')"
  while IFS= read -r file; do
    cmp -s "$stage64/$file" "$unix_folder/$file" || fail "$1: $file changed"
  done < <(files_in "$stage64")
  check_registry "$folder"
}
check_stopped() {
  local what=$1 status=0
  shift
  wine "$@" >/dev/null 2>&1 || status=$?
  # 2 is the stop's own code: another one is a crash or a refusal.
  ((status == 2)) || fail "$what ended with $status, not 2"
  check_whole "$what"
  echo "$what ended with $status and changed nothing"
}
step "Setup stops while vorbix.exe runs"
check_stopped "a silent install" "$setup" /S
xdotool key alt+F4
wineserver -w

step "the uninstaller stops while vorbix-lookup.exe runs"
# vorbix-lookup answers words from standard input until its end, which comes
# once a line is written to $work/stop (or, should the test fail first, after
# ten minutes). Only that feeder holds the input open: the processes that Wine
# starts for the uninstaller would keep it open too. It is started from a
# folder without share\, as from a Command Prompt in the user's own folder:
# it answers from the installed lists beside it.
mkfifo "$work/words" "$work/stop"
(cd "$work" && exec "$wine64" "$unix_folder/vorbix-lookup.exe" <"$work/words" \
  >"$work/answers" 2>/dev/null) &
lookup_pid=$!
{
  echo "$word"
  read -r -t 600 _ <>"$work/stop" || true
} >"$work/words" &
answered() { holds "$(tr -d '\r' <"$work/answers")" -Fx "$entry"; }
until_true answered || fail "vorbix-lookup.exe answered \"$(cat "$work/answers")\", not \"$entry\""
# The uninstaller in place (_?=), as a test sees its exit code: started as
# Windows starts it, it hands its work to a copy of itself and ends at once.
check_stopped "a silent uninstall" "$folder\\uninstall.exe" /S "_?=$folder"
holds "$(tr -d '\r' <"$(unix_path "$(win cmd /c echo %TEMP%)\\vorbix-uninstall.log")")" -Fx \
  "Stopped, nothing changed: Vorbix Dictionary (vorbix-lookup.exe) is running from $folder." ||
  fail "the uninstaller's log does not say why it stopped"
echo >"$work/stop"
wait "$lookup_pid" || fail "vorbix-lookup.exe ended with $?"
wineserver -w

step "a second install over the first keeps the word lists the user replaced"
# The English list as Setup put it there, with its time, for the next step.
cp -p "$unix_folder/share/english" "$work/setup-english"
recorded="$(reg_value EnglishList) / $(reg_value TurkishList)"
# The user's own pair, as vorbix-import or an editor writes it.
printf 'apple\nbook\n' >"$work/my-english"
printf 'elma\nkitap\n' >"$work/my-turkish"
cp "$work/my-english" "$unix_folder/share/english"
cp "$work/my-turkish" "$unix_folder/share/turkish"
echo "an earlier copy" >"$unix_folder/vorbix-lookup.exe"
# A file of an earlier version that this one no longer brings, in a folder
# of its own: the install removes both, as the record of the earlier install
# names the file.
mkdir -p "$unix_folder/english-forms/old"
echo "earlier data" >"$unix_folder/english-forms/old/index.old"
win reg add "$uninstall_key" /v Files /t REG_SZ /f \
  /d "$(reg_value Files)english-forms\old\index.old|" >/dev/null
run_installer
cmp -s "$stage64/vorbix-lookup.exe" "$unix_folder/vorbix-lookup.exe" || fail "vorbix-lookup.exe not replaced"
[[ "$(files_in "$unix_folder")" == "$(expected_files)" ]] ||
  fail "the second install left other files: $(diff <(expected_files) <(files_in "$unix_folder") | tr '\n' ' ')"
[[ ! -e "$unix_folder/english-forms/old" ]] || fail "the second install left english-forms\\old"
for list in english turkish; do
  cmp -s "$work/my-$list" "$unix_folder/share/$list" || fail "the user's share\\$list was replaced"
done
check_equal "the record of what Setup installed" "$(reg_value EnglishList) / $(reg_value TurkishList)" \
  "$recorded"
check_equal "the number of uninstall entries" "$(uninstall_entries)" 1
shortcuts=$(find "$(unix_path "$appdata")" "$(unix_path "$local_appdata")" -iname '*.lnk' | grep -ic vorbix || true)
check_equal "the number of shortcuts" "$shortcuts" 1
check_registry "$folder"
echo "one entry, one shortcut, the user's lists"

step "a silent uninstall keeps a changed list, its pair and the files the user added, and names them"
# The English list is Setup's again: the Turkish one alone is the user's.
cp -p "$work/setup-english" "$unix_folder/share/english"
echo "my words" >"$unix_folder/my words.txt"
echo "my notes" >"$unix_folder/english-forms/wordnet/my notes.txt"
quiet=$(reg_value QuietUninstallString)
uninstaller=$(sed -n 's/^"\(.*\)" \/S$/\1/p' <<<"$quiet")
wine "$uninstaller" /S >/dev/null 2>&1 || fail "the uninstaller ended with $?"
# The uninstaller hands its work to a copy of itself in the temporary folder,
# which can remove the original: wait for every process of the prefix.
wineserver -w
check_equal "what is left in $folder" "$(files_in "$unix_folder" | tr '\n' ' ')" \
  "english-forms/wordnet/my notes.txt my words.txt share/english share/turkish "
cmp -s "$work/setup-english" "$unix_folder/share/english" || fail "share\\english changed"
cmp -s "$work/my-turkish" "$unix_folder/share/turkish" || fail "share\\turkish changed"
has_uninstall_key && fail "the uninstall entry is still there"
absent "$shortcut" || fail "the shortcut is still there"
log=$(tr -d '\r' <"$(unix_path "$(win cmd /c echo %TEMP%)\\vorbix-uninstall.log")")
for kept in "Kept, not installed by Setup: $folder\\my words.txt" \
  "Kept, not installed by Setup: $folder\\english-forms\\wordnet\\my notes.txt" \
  "Kept, changed since Setup installed it: $folder\\share\\turkish" \
  "Kept, the pair of a changed list: $folder\\share\\english"; do
  holds "$log" -Fx "$kept" || fail "the uninstaller's log does not say \"$kept\": $log"
done
# Each is told of once, by what it is.
check_equal "the log's lines that name a kept file" "$(grep -c '^Kept' <<<"$log")" 4
echo "kept and named: my words.txt, my notes.txt among the forms' data, the Turkish list and its pair"
rm -rf "$unix_folder"

step "an install into a folder of the user's choice, then a silent uninstall"
chosen='C:\Vorbix words'
# As typed at a prompt: the rest of the command line after /D=, unquoted.
run_installer '/D=C:\Vorbix' words
[[ "$(files_in "$(unix_path "$chosen")")" == "$(expected_files)" ]] || fail "nothing in $chosen"
[[ ! -e "$unix_folder" ]] || fail "/D= installed into the default folder too"
check_registry "$chosen"
link=$(info shortcut "$shortcut")
check_equal "the shortcut's working folder" "$(field folder <<<"$link")" "$chosen"
# Installed again without /D=, it goes where the earlier install is.
run_installer
[[ ! -e "$unix_folder" ]] || fail "installing again went to the default folder, not to $chosen"
check_registry "$chosen"
wine "$chosen\\uninstall.exe" /S >/dev/null 2>&1 || fail "the uninstaller ended with $?"
wineserver -w
absent "$chosen" || fail "$chosen is still there: $(files_in "$(unix_path "$chosen")")"
left=$(ours_on_disk)
[[ -z "$left" ]] || fail "left behind: $left"
registry=$(software_keys)
holds "$registry" -i vorbix && fail "left in the registry: $(grep -i vorbix <<<"$registry")"
echo "nothing of ours is left"

step "on 32-bit Windows, the 32-bit programs"
(
  export WINEPREFIX="$work/prefix32" WINEARCH=win32
  wine wineboot -i >/dev/null 2>&1 || fail "no 32-bit Wine prefix"
  run_installer
  installed=$(find "$WINEPREFIX/drive_c/users" -type d -path '*/AppData/Local/Programs/Vorbix')
  [[ -n "$installed" ]] || fail "nothing installed in the 32-bit prefix"
  [[ "$(files_in "$installed")" == "$(expected_files)" ]] || fail "32-bit: other files"
  while IFS= read -r file; do
    cmp -s "$stage32/$file" "$installed/$file" || fail "$file is not the 32-bit package's"
  done < <(files_in "$stage32")
  wineserver -k || true
)
echo "installed the 32-bit programs"
echo "installer_test.sh: passed"
