#!/usr/bin/env bash
# Sets up everything that is missing, builds, and runs every test: once in a
# normal build with warnings as errors, once under AddressSanitizer and
# UndefinedBehaviorSanitizer, and once cross-built for Windows under Wine.
set -euo pipefail
cd "$(dirname "$0")"

# At the end, and also when a stage fails, a table of the stages and their
# times (docs/testing.md has those of a run from a clean clone).
source scripts/stage-times.sh
# The packages that only later stages need install in the background while
# the release build compiles (below). An exit waits for them: apt and dpkg
# are never left half done.
rest_of_set_up=""
static_analysis=""
on_exit() {
  local status=$?
  set +e
  [[ -z $rest_of_set_up ]] || wait "$rest_of_set_up"
  [[ -z $static_analysis ]] || kill -- "-$static_analysis" 2>/dev/null
  (exit "$status")
  stage_times
}
trap on_exit EXIT

stage set-up
scripts/install-deps.sh --linux

jobs=$(nproc)
export QT_QPA_PLATFORM=offscreen
export ASAN_OPTIONS="abort_on_error=1:detect_leaks=1:strict_string_checks=1"
export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1"
export LSAN_OPTIONS="suppressions=$PWD/scripts/lsan.supp:print_suppressions=0"
# The set-up installed the Debian data that some tests read (FreeDict,
# WordNet, the word lists): without them those tests fail here, in every
# build and under Wine too, where a plain ctest skips them (docs/testing.md).
export VORBIX_REQUIRE_DEBIAN_DATA=1

# Every C++ file keeps the project's format (.clang-format).
stage "format check"
if git rev-parse --is-inside-work-tree >/dev/null 2>&1; then
  git ls-files -z '*.cc' '*.h'
else
  find platform dictionary gui app tools tests bench fuzz -name '*.cc' -print0 -o -name '*.h' -print0
fi | xargs -0 clang-format --dry-run --Werror

configure() {
  local dir=$1
  shift
  cmake -S . -B "$dir" -DVORBIX_WERROR=ON -DVORBIX_TESTS=ON -DVORBIX_GUI=ON "$@"
}
compile() {
  configure "$@"
  cmake --build "$1" -j "$jobs"
}
run_tests() {
  ctest --test-dir "$1" --output-on-failure -j "$jobs"
}
build() {
  compile "$@"
  run_tests "$1"
}

# The rest of the set-up (above) has ended, and ended well. No test runs
# while packages install.
finish_set_up() {
  local pid=$rest_of_set_up started=$SECONDS
  rest_of_set_up=""
  if ! wait "$pid"; then
    cat build/install-deps.log
    echo "scripts/install-deps.sh --rest failed (above)" >&2
    return 1
  fi
  echo "The rest of the set-up ended $((SECONDS - started)) s after the release build (build/install-deps.log)"
}

# The release build is made as Debian builds its packages, so that the
# package at the end is made from the programs tested here. It is configured
# before the rest of the set-up starts: on a fresh machine a configure that
# needs one of the rest's packages then fails every time, not only when the
# package happens to be late (scripts/install-deps.sh says which set holds
# what).
stage "release build+tests"
mapfile -t debian_flags < <(scripts/debian-build-flags.sh)
configure build/release "${debian_flags[@]}"
scripts/install-deps.sh --rest >build/install-deps.log 2>&1 &
rest_of_set_up=$!
cmake --build build/release -j "$jobs"
finish_set_up
run_tests build/release
stage sanitizers
build build/sanitize -DCMAKE_BUILD_TYPE=Debug -DVORBIX_SANITIZE=ON -DVORBIX_BENCH=OFF

# Windows: the 64-bit and the 32-bit programs and their tests under Wine (the
# 32-bit Wine on an emulated x86, scripts/win32-namespace.sh).
stage "Windows 64-bit"
scripts/test-windows.sh 64
stage "Windows 32-bit"
scripts/test-windows.sh 32

# Fuzzing: each target for a bounded time from its committed seeds, with
# AddressSanitizer and UndefinedBehaviorSanitizer. A fuzzer takes one
# processor, so all three run at once, each for as long as makes its share of
# the processors the same as VORBIX_FUZZ_SECONDS alone (60 by default). What a
# run adds to the corpus stays in build/fuzz; an input that fails is kept in
# build/fuzz/crashes.
stage fuzzing
fuzz_targets=(line_reader lookup word_index dictd_import)
fuzz_seconds=${VORBIX_FUZZ_SECONDS:-60}
fuzz_wall_seconds=$(((fuzz_seconds * ${#fuzz_targets[@]} + jobs - 1) / jobs))
((fuzz_wall_seconds >= fuzz_seconds)) || fuzz_wall_seconds=$fuzz_seconds
cmake -S . -B build/fuzz -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_CXX_COMPILER=clang++-14 \
  -DVORBIX_FUZZ=ON -DVORBIX_TESTS=OFF -DVORBIX_GUI=OFF -DVORBIX_BENCH=OFF
cmake --build build/fuzz -j "$jobs" --target fuzzers
mkdir -p build/fuzz/crashes
fuzzers=()
for target in "${fuzz_targets[@]}"; do
  mkdir -p "build/fuzz/corpus/$target"
  echo "Fuzzing $target for ${fuzz_wall_seconds}s"
  "build/fuzz/fuzz/${target}_fuzzer" -max_total_time="$fuzz_wall_seconds" -timeout=10 \
    -rss_limit_mb=2048 -artifact_prefix="build/fuzz/crashes/$target-" \
    "build/fuzz/corpus/$target" "fuzz/corpus/$target" >"build/fuzz/$target.log" 2>&1 &
  fuzzers+=($!)
done
fuzz_failed=0
for i in "${!fuzz_targets[@]}"; do
  target=${fuzz_targets[$i]}
  if ! wait "${fuzzers[$i]}"; then
    tail -n 60 "build/fuzz/$target.log"
    echo "Fuzzing $target failed; the input is in build/fuzz/crashes" >&2
    fuzz_failed=1
  else
    grep -E '^Done [0-9]+ runs' "build/fuzz/$target.log"
  fi
done
((fuzz_failed == 0)) || exit 1

# The Windows installer (made from the packages, then installed, run,
# installed again and uninstalled under the 32-bit Wine) and the Debian
# package as users get it, made from the release build tested above
# (scripts/package.sh; nothing is built again) and checked by lintian. An
# error or a warning of lintian fails the run; the informational and pedantic
# tags that remain are shown, and docs/packaging.md says why each of them
# stays.
#
# The installer's test runs one Windows program at a time and lintian is one
# process, so they leave a processor idle: static analysis
# (scripts/static-analysis.sh), at the lowest priority, runs beside them and
# takes what they leave. Its stage is what remains of it after them.
stage "installer+package"
# A process group of its own, which an exit ends as a whole.
setsid nice -n 19 scripts/static-analysis.sh >build/static-analysis.log 2>&1 &
static_analysis=$!
started_beside=$SECONDS
scripts/test-installer.sh
scripts/package.sh build/release

stage "static analysis"
static_status=0
wait "$static_analysis" || static_status=$?
static_analysis=""
cat build/static-analysis.log
echo "Static analysis ended $((SECONDS - started_beside)) s after it started beside the installer"
if ((static_status != 0)); then
  echo "Static analysis failed (above)" >&2
  exit 1
fi

echo "All tests passed."
