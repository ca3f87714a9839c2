#!/usr/bin/env bash
# Checks ./run.sh as a new user meets it (docs/testing.md says how to run it
# on a fresh Debian 12): it installs only what it needs, imports FreeDict's
# English-Turkish dictionary into share/, and starts the window, here on
# Qt's offscreen platform. The window is taken as up when the program has
# loaded that platform and still runs 10 s later (a program that cannot
# start ends at once); then it is ended.
#   scripts/check-run.sh [<seconds for run.sh to start the window, 1800>]
set -euo pipefail
cd "$(dirname "$0")/.."
limit=${1:-1800}

fail() {
  echo "check-run.sh: $*" >&2
  exit 1
}
[[ ! -e share/english && ! -e share/turkish ]] || fail "share/ holds word lists already: run it on a clean clone"

QT_QPA_PLATFORM=offscreen ./run.sh &
run=$!
trap 'kill "$run" 2>/dev/null || true' EXIT
program=$PWD/build/release/app/vorbix
started=$SECONDS
# run.sh ends by becoming the program (exec).
until [[ $(readlink "/proc/$run/exe" 2>/dev/null) == "$program" ]] &&
  grep -q libqoffscreen "/proc/$run/maps" 2>/dev/null; do
  kill -0 "$run" 2>/dev/null || { wait "$run" && status=0 || status=$?; fail "run.sh ended with $status before the window came up"; }
  ((SECONDS - started < limit)) || fail "no window within $limit s"
  sleep 1
done
echo "check-run.sh: the window came up $((SECONDS - started)) s after run.sh started"
sleep 10
kill -0 "$run" 2>/dev/null || { wait "$run" && status=0 || status=$?; fail "the program ended within 10 s, with $status"; }
kill "$run"
wait "$run" 2>/dev/null || true
trap - EXIT

# The lists imported, and a word found in them.
for list in share/english share/turkish; do
  [[ -s $list ]] || fail "$list was not imported"
done
entry=$(build/release/tools/vorbix-lookup apple) || fail "vorbix-lookup found no \"apple\" in the imported lists"
echo "check-run.sh: $(wc -l <share/english) entries imported; \"apple\": $entry"
# With the inflected forms of the English headwords: "books" shows "book",
# with its pronunciation.
form=$(build/release/tools/vorbix-lookup books) || fail "vorbix-lookup found no \"books\" in the imported lists"
[[ $form == "book /"*"/: "* ]] || fail "\"books\" shows \"$form\", not the entry of \"book\": no forms imported"
# And as a sentence writes them: with a capital, a contraction with ’.
[[ $(build/release/tools/vorbix-lookup Books) == "$form" ]] || fail "\"Books\" does not show what \"books\" shows"
english=$(build/release/tools/vorbix-lookup English) || fail "vorbix-lookup found no \"English\""
[[ $english == *"1. ingiliz, ingilizce"* ]] || fail "\"English\" shows \"$english\""
dont=$(build/release/tools/vorbix-lookup "Don’t") || fail "vorbix-lookup found no \"Don’t\""
[[ $dont == "do not: do "*" | not "* ]] || fail "\"Don’t\" shows \"$dont\", not what it stands for"
# And the words listed under another: a compound's parts.
birthday=$(build/release/tools/vorbix-lookup birthday) || fail "vorbix-lookup found no \"birthday\""
[[ $birthday == *"birth: "*" + day: "* ]] || fail "\"birthday\" shows \"$birthday\", not its parts' entries"

# Nothing of the tests', Windows' or the packages' set was installed, and the
# machine's architectures and apt sources are as they were.
[[ -z $(dpkg --print-foreign-architectures) ]] || fail "an architecture was added: $(dpkg --print-foreign-architectures)"
[[ ! -e /etc/apt/sources.list.d/vorbix-bookworm-backports.sources ]] || fail "an apt source was added"
extra=$(dpkg-query -W -f='${db:Status-Abbrev} ${Package}\n' libgtest-dev libbenchmark-dev xvfb \
  '*mingw*' 'wine*' clang-14 clang-tidy cppcheck lintian nsis 'qemu-user*' 2>/dev/null |
  awk '$1 == "ii" { print $2 }' || true)
[[ -z $extra ]] || fail "run.sh installed what it does not need: ${extra//$'\n'/ }"
echo "check-run.sh: passed"
