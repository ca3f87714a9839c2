#!/usr/bin/env bash
# Sets up everything that is missing, builds, and runs every test: once in a
# normal build with warnings as errors, once under AddressSanitizer and
# UndefinedBehaviorSanitizer.
set -euo pipefail
cd "$(dirname "$0")"

scripts/install-deps.sh

jobs=$(nproc)
export QT_QPA_PLATFORM=offscreen
export ASAN_OPTIONS="abort_on_error=1:detect_leaks=1:strict_string_checks=1"
export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1"
export LSAN_OPTIONS="suppressions=$PWD/scripts/lsan.supp:print_suppressions=0"

# Every C++ file keeps the project's format (.clang-format).
if git rev-parse --is-inside-work-tree >/dev/null 2>&1; then
  git ls-files -z '*.cc' '*.h'
else
  find dictionary gui app tools tests bench -name '*.cc' -print0 -o -name '*.h' -print0
fi | xargs -0 clang-format --dry-run --Werror

build() {
  local dir=$1
  shift
  cmake -S . -B "$dir" -DVORBIX_WERROR=ON -DVORBIX_TESTS=ON -DVORBIX_GUI=ON "$@"
  cmake --build "$dir" -j "$jobs"
  ctest --test-dir "$dir" --output-on-failure -j "$jobs"
}

build build/release -DCMAKE_BUILD_TYPE=RelWithDebInfo
build build/sanitize -DCMAKE_BUILD_TYPE=Debug -DVORBIX_SANITIZE=ON -DVORBIX_BENCH=OFF
echo "All tests passed."
