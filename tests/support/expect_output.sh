#!/bin/bash
# Runs a command and passes only when both its exit code and its output are
# as expected: ctest's PASS_REGULAR_EXPRESSION alone would ignore the exit
# code, so that a crash after the expected words still passed.
#   expect_output.sh <exit code> <text it must print> <text it must not print, or ""> <command...>
# The texts are matched as they are, not as patterns; the output is shown.
set -uo pipefail
expected_code=$1 must=$2 must_not=$3
shift 3
output=$("$@" 2>&1)
code=$?
printf '%s\n' "$output"
fail() {
  echo "expect_output.sh: $*" >&2
  exit 1
}
[[ $code == "$expected_code" ]] || fail "exit code $code, expected $expected_code"
grep -qF -- "$must" <<<"$output" || fail "the output lacks: $must"
if [[ -n $must_not ]] && grep -qF -- "$must_not" <<<"$output"; then
  fail "the output has: $must_not"
fi
exit 0
