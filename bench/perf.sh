#!/usr/bin/env bash
# Builds the benchmarks (Release) and prints every performance figure of the
# lookup, in one run on the same files:
#   - Google Benchmark: the core lookup on lists of 10^4 to 10^7 lines (word on
#     the first, the middle and the last line, and no match), and the buffer
#     scans of each kind the processor runs;
#   - hyperfine: vorbix-lookup for a word that matches nothing, against
#     `wc -l` and `grep -m1 -n '^word'` on the 10^7-line English list, each as
#     a ratio to `wc -l`;
#   - the peak memory of vorbix-lookup on the 10^7-line pair and on a 10-line
#     pair (/usr/bin/time -v);
#   - keystroke to result in the main window, offscreen, for the worst words on
#     a 10^6-line pair and on the FreeDict lists (imported with vorbix-import
#     when it is built and dict-freedict-eng-tur is installed);
#   - what the import's added lines cost on the FreeDict lists: their sizes,
#     the import's time, vorbix-lookup's time for a word that matches nothing
#     and for the last line, its peak memory, and the window's keystroke
#     times, without them, with the English forms, with the related words
#     too, and with all of them (contractions, ’ spellings and capitals too);
#   - side by side with the peers on the same FreeDict dictionary:
#     vorbix-lookup on the imported lists, `dict` asking a `dictd` of this
#     run's own (listening on 127.0.0.1 alone) and `sdcv` on a StarDict copy
#     (bench/dictd_to_stardict.py), for the last English line's word, "the",
#     a word that matches nothing and 1,000 frequent words in one process,
#     with the ratios to vorbix-lookup's times.
# The generated lists go to a temporary folder that is removed afterwards.
#
#   bench/perf.sh [--build DIR] [--lines N] [--runs N] [--cpus LIST] [--peers]
#
# --build: the build folder (default build/perf); --lines: the largest list
# (default 10000000, needs about 1.3 GB in the temporary folder); --runs: the
# runs of each command under hyperfine (default 30); --cpus: the processors
# every measured command runs on (taskset -c LIST, e.g. 2,3); --peers: only
# the side-by-side figures with dict and sdcv.
set -euo pipefail
cd "$(dirname "$0")/.."

build=build/perf
largest=10000000
runs=30
pin=()
peers_only=0
while [ $# -gt 0 ]; do
  case $1 in
    --build) build=$2; shift 2 ;;
    --lines) largest=$2; shift 2 ;;
    --runs) runs=$2; shift 2 ;;
    --cpus) pin=(taskset -c "$2"); shift 2 ;;
    --peers) peers_only=1; shift ;;
    *) echo "usage: bench/perf.sh [--build DIR] [--lines N] [--runs N] [--cpus LIST] [--peers]" >&2; exit 2 ;;
  esac
done

scripts/install-deps.sh
for tool in hyperfine /usr/bin/time python3; do
  command -v "$tool" >/dev/null || { echo "perf.sh: $tool is missing" >&2; exit 2; }
done

echo "== Building in $build (Release)"
cmake -S . -B "$build" -DCMAKE_BUILD_TYPE=Release -DVORBIX_BENCH=ON >/dev/null
targets=(vorbix-lookup vorbix-bench vorbix-make-lists)
gui=$(sed -n 's/^VORBIX_GUI:BOOL=//p' "$build/CMakeCache.txt")
[ "$gui" = ON ] && targets+=(vorbix-window-bench)
grep -q ' vorbix-import$' <(cmake --build "$build" --target help) && targets+=(vorbix-import)
cmake --build "$build" -j "$(nproc)" --target "${targets[@]}" >/dev/null
bin=$(cd "$build" && pwd)

tmp=$(mktemp -d "${TMPDIR:-/tmp}/vorbix-perf-XXXXXX")
trap 'rm -rf "$tmp"' EXIT
export LC_ALL=C

if ((peers_only == 0)); then
  echo "== Writing word lists in $tmp"
  sizes=()
  for n in 10000 100000 1000000 10000000; do
    [ "$n" -le "$largest" ] && sizes+=("$n")
  done
  [ ${#sizes[@]} -gt 0 ] && [ "${sizes[-1]}" = "$largest" ] || sizes+=("$largest")
  # About 110 bytes a line for the pair of the largest size, 12 for the rest.
  need_kib=$((largest * 125 / 1024))
  free_kib=$(df --output=avail -k "$tmp" | tail -1)
  if [ "$free_kib" -lt "$need_kib" ]; then
    echo "perf.sh: $tmp has $((free_kib / 1024)) MiB free, the lists need $((need_kib / 1024)) MiB;" \
      "choose a smaller --lines or another TMPDIR" >&2
    exit 2
  fi
  lists=()
  for n in "${sizes[@]}"; do
    "$bin/bench/vorbix-make-lists" "$tmp/$n" "$n" >/dev/null
    lists+=("--lists=$tmp/$n")
  done
  "$bin/bench/vorbix-make-lists" "$tmp/10" 10 >/dev/null
  big=$tmp/$largest
  # The words of the generated lists, as vorbix-make-lists wrote them.
  word() { awk -F'\t' -v name="$2" '$1 == "target" && $2 == name { print $3 }' "$1/targets.tsv"; }
  missing=$(word "$big" "no match")
  echo "   English list: $(stat -c %s "$big/share/english") bytes, Turkish: $(stat -c %s "$big/share/turkish") bytes"
  echo "   processor: $(sed -n 's/^model name[[:space:]]*: //p' /proc/cpuinfo | head -1), $(nproc) cores"

  echo
  echo "== The core lookup (Google Benchmark; items = English lines read)"
  "${pin[@]}" "$bin/bench/vorbix-bench" "${lists[@]}" --benchmark_min_time=0.2

  echo
  echo "== Side by side: a word that matches nothing on the $largest-line English list"
  cd "$big"
  lookup=$bin/tools/vorbix-lookup
  # Warm the page cache, then time every command in the same run: in rounds
  # of a few runs each, so that a change of the machine's load meets every
  # command alike.
  cat share/english share/turkish >/dev/null
  rounds=$(((runs + 2) / 3))
  for ((round = 1; round <= rounds; round++)); do
    "${pin[@]}" hyperfine -N -i --warmup 1 --runs 3 --style none --export-json "$tmp/side-$round.json" \
      -n "wc -l" "wc -l share/english" \
      -n "vorbix-lookup" "$lookup $missing" \
      -n "vorbix-lookup, SSE2" "env VORBIX_SCAN=sse2 $lookup $missing" \
      -n "vorbix-lookup, byte-wise" "env VORBIX_SCAN=portable $lookup $missing" \
      -n "grep -m1 -n '^word'" "grep -m1 -n ^$missing share/english" \
      -n "cat" "cat share/english" \
      -n "true" "true" >/dev/null 2>>"$tmp/hyperfine.log"
  done
  python3 - "$tmp"/side-*.json <<'PY'
import json, statistics, sys
times = {}
for name in sys.argv[1:]:
    for result in json.load(open(name))["results"]:
        times.setdefault(result["command"], []).extend(result["times"])
median = {command: statistics.median(t) for command, t in times.items()}
wc = median["wc -l"]
print(f"  {'command':28} {'median ms':>10} {'min ms':>8} {'x wc -l':>8}   ({len(times['wc -l'])} runs each)")
for command, t in times.items():
    print(f"  {command:28} {median[command] * 1e3:10.2f} {min(t) * 1e3:8.2f} "
          f"{median[command] / wc:8.2f}")
grep = next(m for command, m in median.items() if command.startswith("grep"))
print(f"  grep -m1 -n takes {grep / median['vorbix-lookup']:.2f} x the time of vorbix-lookup")
PY
  cd - >/dev/null

  echo
  echo "== Peak memory of vorbix-lookup (/usr/bin/time -v, maximum resident set)"
  for dir in "$tmp/10" "$big"; do
    for name in "last line" "no match"; do
      w=$(word "$dir" "$name")
      # vorbix-lookup ends with status 1 for a word that matches nothing.
      kib=$( (cd "$dir" && /usr/bin/time -v "$lookup" "$w" 2>&1 >/dev/null || true) |
        sed -n 's/.*Maximum resident set size (kbytes): //p')
      printf '  %9s lines, %-10s %7s KiB\n' "$(awk -F'\t' '$1 == "lines" { print $2 }' "$dir/targets.tsv")" "$name:" "$kib"
    done
    # Two words are answered from the index.
    kib=$( (cd "$dir" && /usr/bin/time -v "$lookup" "$(word "$dir" "last line")" "$(word "$dir" "no match")" 2>&1 >/dev/null || true) |
      sed -n 's/.*Maximum resident set size (kbytes): //p')
    printf '  %9s lines, %-10s %7s KiB\n' "$(awk -F'\t' '$1 == "lines" { print $2 }' "$dir/targets.tsv")" "2 words:" "$kib"
  done

  echo
  echo "== Keystroke to result in the main window"
  if [ "$gui" != ON ]; then
    echo "skipped: the window is not built (VORBIX_GUI is OFF)"
  else
    window_lists=$tmp/1000000
    [ -d "$window_lists" ] || window_lists=$big
    echo "-- generated pair of $(basename "$window_lists") lines"
    "${pin[@]}" "$bin/bench/vorbix-window-bench" "$window_lists" 2>/dev/null
    "${pin[@]}" "$bin/bench/vorbix-window-bench" "$window_lists" --runs=5 "$(word "$window_lists" "first line")" 2>/dev/null | tail -1
    echo "-- the FreeDict lists: in the last section"
  fi

  echo
  echo "== The added lines on the FreeDict lists"
  # Four pairs: only the lines of the index and its printed heads ("plain"),
  # with the English forms ("forms"), with the related words too (spellings,
  # derivations, compounds, hyphenated words: "related"), and with everything
  # the import adds by default: contractions, ’ spellings and capitals too
  # ("all").
  index=/usr/share/dictd/freedict-eng-tur.index
  variants=(--no-contractions --no-apostrophes --no-capitals)
  declare -A import_options=(
    [plain]="--no-forms ${variants[*]}"
    [forms]="--no-related ${variants[*]}"
    [related]="${variants[*]}"
    [all]=""
  )
  kinds=(plain forms related all)
  if [ ! -x "$bin/tools/vorbix-import" ] || [ ! -f "$index" ]; then
    echo "skipped: vorbix-import is not built or $index is missing"
  elif ! mkdir -p "$tmp/plain" "$tmp/forms" "$tmp/related" "$tmp/all" ||
    ! "$bin/tools/vorbix-import" -C "$tmp/all" --force "$index" >"$tmp/all.log" 2>&1; then
    echo "skipped: vorbix-import failed: $(tail -1 "$tmp/all.log")"
  else
    for kind in plain forms related; do
      # shellcheck disable=SC2086 # the options are words
      "$bin/tools/vorbix-import" -C "$tmp/$kind" --force ${import_options[$kind]} "$index" >/dev/null
    done
    grep -E '^(Lines written|Forms added|Lines extended|Spellings|Derivations|Compounds|Hyphenated|Their forms|Contractions|Apostrophes|Capitals):' \
      "$tmp/all.log" | sed 's/^/  /'
    printf '  %-16s %8s %12s %12s\n' lists lines "English B" "Turkish B"
    for kind in "${kinds[@]}"; do
      printf '  %-16s %8s %12s %12s\n' "$kind" "$(wc -l <"$tmp/$kind/share/english")" \
        "$(stat -c %s "$tmp/$kind/share/english")" "$(stat -c %s "$tmp/$kind/share/turkish")"
    done
    commands=()
    for kind in "${kinds[@]}"; do
      commands+=(-n "import, $kind" "$bin/tools/vorbix-import -C $tmp/$kind --force ${import_options[$kind]} $index")
    done
    for kind in "${kinds[@]}"; do
      last=$(tail -n 1 "$tmp/$kind/share/english")
      commands+=(-n "no match, $kind" "$lookup -C $tmp/$kind zzzzzz")
      commands+=(-n "last line, $kind" "$lookup -C $tmp/$kind -- '$last'")
    done
    "${pin[@]}" hyperfine -N --warmup 1 --runs "$runs" --style none --export-json "$tmp/kinds.json" \
      "${commands[@]}" -i >/dev/null 2>>"$tmp/hyperfine.log"
    python3 - "$tmp/kinds.json" <<'PY'
import json, statistics, sys
print(f"  {'command':24} {'median ms':>10} {'min ms':>8}")
for result in json.load(open(sys.argv[1]))["results"]:
    t = result["times"]
    print(f"  {result['command']:24} {statistics.median(t) * 1e3:10.2f} {min(t) * 1e3:8.2f}")
PY
    for kind in "${kinds[@]}"; do
      kib=$( (/usr/bin/time -v "$lookup" -C "$tmp/$kind" zzzzzz 2>&1 >/dev/null || true) |
        sed -n 's/.*Maximum resident set size (kbytes): //p')
      printf '  peak memory of vorbix-lookup, no match, %-8s %7s KiB\n' "$kind:" "$kib"
    done
    if [ -x "$bin/bench/vorbix-window-bench" ]; then
      for kind in "${kinds[@]}"; do
        echo "  -- the window, keystroke to result, $kind lists"
        "${pin[@]}" "$bin/bench/vorbix-window-bench" "$tmp/$kind" 2>/dev/null | sed 's/^/  /'
      done
    fi
  fi
fi

echo
echo "== Side by side with dict + dictd and sdcv on the FreeDict dictionary"
index=/usr/share/dictd/freedict-eng-tur.index
peers_missing=""
for tool in dictd dict sdcv; do
  command -v "$tool" >/dev/null || peers_missing+=" $tool"
done
if [ -n "$peers_missing" ]; then
  echo "skipped:$peers_missing missing (scripts/install-deps.sh --linux installs them)"
elif [ ! -x "$bin/tools/vorbix-import" ] || [ ! -f "$index" ]; then
  echo "skipped: vorbix-import is not built or $index is missing"
else
  peers=$tmp/peers
  # sdcv converts the words by the locale.
  export LC_ALL=C.UTF-8
  mkdir -p "$peers/lists" "$peers/dictd"
  "$bin/tools/vorbix-import" -C "$peers/lists" "$index" >/dev/null
  python3 bench/dictd_to_stardict.py "$index" "$peers/stardict"
  # dictd gives up root for its own user, which must be able to write here.
  chmod o+x "$tmp" "$peers"
  chmod 777 "$peers/dictd"
  port=$((20000 + $$ % 20000))
  cat >"$peers/dictd.conf" <<CONF
global {
  listen_to 127.0.0.1
  port $port
}
access { allow 127.0.0.1 }
database eng-tur {
  data "${index%.index}.dict.dz"
  index "$index"
}
CONF
  dictd -c "$peers/dictd.conf" --pid-file "$peers/dictd/pid"
  trap '[ -f "$peers/dictd/pid" ] && kill "$(cat "$peers/dictd/pid")"; rm -rf "$tmp"' EXIT
  for _ in $(seq 50); do
    dict -h 127.0.0.1 -p "$port" -D >/dev/null 2>&1 && break
    sleep 0.1
  done
  dict -h 127.0.0.1 -p "$port" -D >/dev/null || { echo "perf.sh: dictd did not start" >&2; exit 1; }
  # The 1,000 most frequent words of the licence texts every Debian system
  # has.
  cat /usr/share/common-licenses/* | tr -cs 'A-Za-z' '\n' | tr '[:upper:]' '[:lower:]' | grep -v '^$' |
    sort | uniq -c | sort -k1,1nr -k2 | awk 'NR <= 1000 { print $2 }' >"$peers/words"
  mapfile -t words <"$peers/words"
  last=$(tail -n 1 "$peers/lists/share/english")
  echo "   lists: $(wc -l <"$peers/lists/share/english") lines, Turkish $(stat -c %s "$peers/lists/share/turkish") bytes; dictd on 127.0.0.1:$port"
  lookup=$bin/tools/vorbix-lookup
  dict=(dict -h 127.0.0.1 -p "$port" -d eng-tur)
  sdcv=(sdcv -n --data-dir "$peers/stardict" -e)
  # One process per word makes dict take about half a minute for 1,000
  # words: it is timed on the single words alone.
  # Each word quoted as hyperfine splits its commands.
  q() {
    local arg quoted=()
    for arg in "$@"; do quoted+=("'${arg//\'/\'\\\'\'}'"); done
    echo "${quoted[*]}"
  }
  # Every peer must find the words, or its times say nothing.
  for w in the "$last"; do
    "${dict[@]}" -- "$w" >/dev/null 2>&1 || echo "   note: dict finds no entry for '$w'"
    "${sdcv[@]}" "$w" | grep -q '^Found' || echo "   note: sdcv finds no entry for '$w'"
    [ -n "$("$lookup" -C "$peers/lists" -- "$w")" ] || echo "   note: vorbix-lookup finds no entry for '$w'"
  done
  rounds=$(((runs + 2) / 3))
  for ((round = 1; round <= rounds; round++)); do
    "${pin[@]}" hyperfine -N -i --warmup 1 --runs 3 --style none --export-json "$peers/round-$round.json" \
      -n "vorbix-lookup|last line" "$(q "$lookup" -C "$peers/lists" -- "$last")" \
      -n "vorbix-lookup|the" "$(q "$lookup" -C "$peers/lists" the)" \
      -n "vorbix-lookup|no match" "$(q "$lookup" -C "$peers/lists" zzzzzz)" \
      -n "vorbix-lookup|1,000 words" "$(q "$lookup" -C "$peers/lists" -- "${words[@]}")" \
      -n "dict + dictd|last line" "$(q "${dict[@]}" -- "$last")" \
      -n "dict + dictd|the" "$(q "${dict[@]}" the)" \
      -n "dict + dictd|no match" "$(q "${dict[@]}" zzzzzz)" \
      -n "sdcv|last line" "$(q "${sdcv[@]}" "$last")" \
      -n "sdcv|the" "$(q "${sdcv[@]}" the)" \
      -n "sdcv|no match" "$(q "${sdcv[@]}" zzzzzz)" \
      -n "sdcv|1,000 words" "$(q "${sdcv[@]}" "${words[@]}")" \
      >/dev/null 2>>"$tmp/hyperfine.log"
  done
  python3 - "$peers"/round-*.json <<'PY'
import json, statistics, sys
times = {}
for name in sys.argv[1:]:
    for result in json.load(open(name))["results"]:
        tool, case = result["command"].split("|")
        times.setdefault(case, {}).setdefault(tool, []).extend(result["times"])
tools = ["vorbix-lookup", "dict + dictd", "sdcv"]
runs = len(times["the"]["vorbix-lookup"])
print(f"  median ms ({runs} runs each)  " + "".join(f"{t:>15}" for t in tools) +
      f"{'x dict':>9}{'x sdcv':>9}")
for case, by_tool in times.items():
    median = {t: statistics.median(v) * 1e3 for t, v in by_tool.items()}
    cells = "".join(f"{median[t]:15.2f}" if t in median else f"{'-':>15}" for t in tools)
    ratios = "".join(f"{median['vorbix-lookup'] / median[t]:9.2f}" if t in median else f"{'-':>9}"
                     for t in tools[1:])
    print(f"  {case:28}{cells}{ratios}")
print("  x dict, x sdcv: vorbix-lookup's time as a multiple of the peer's")
PY
  /usr/bin/time -f '  peak memory of vorbix-lookup, 1,000 words: %M KiB' \
    "$lookup" -C "$peers/lists" -- "${words[@]}" 2>&1 >/dev/null | tail -1 || true
  /usr/bin/time -f '  peak memory of vorbix-lookup, the last line: %M KiB' \
    "$lookup" -C "$peers/lists" -- "$last" 2>&1 >/dev/null | tail -1 || true
  if [ -x "$bin/bench/vorbix-window-bench" ]; then
    echo "  -- the window, keystroke to result, on the same lists"
    "${pin[@]}" "$bin/bench/vorbix-window-bench" "$peers/lists" 2>/dev/null | sed 's/^/  /'
  fi
fi
