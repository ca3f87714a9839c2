#!/usr/bin/env bash
# The stage table that ./test.sh prints at its end (scripts/stage-times.sh):
# each stage that ran with its time, the total, the stage a failure cut short
# marked failed, and the run's own exit code kept. A stage's time is made by
# moving the shell's clock ($SECONDS) forward, so nothing waits.
set -uo pipefail
library=$(cd "$(dirname "$0")/../../scripts" && pwd)/stage-times.sh
failures=0

# run_case NAME EXIT BODY PATTERN...: runs BODY in a shell set up as
# test.sh's, passing when it exits with EXIT and every extended regular
# expression PATTERN matches a line of its output ("!PATTERN": none does).
run_case() {
  local name=$1 expected=$2 body=$3
  shift 3
  local output code pattern
  output=$(bash -c "set -euo pipefail; source '$library'; trap stage_times EXIT; $body" 2>&1)
  code=$?
  local ok=1
  [[ $code == "$expected" ]] || { echo "$name: exit code $code, expected $expected"; ok=0; }
  for pattern in "$@"; do
    if [[ $pattern == !* ]]; then
      if grep -Eq -- "${pattern#!}" <<<"$output"; then echo "$name: output has /${pattern#!}/"; ok=0; fi
    elif ! grep -Eq -- "$pattern" <<<"$output"; then
      echo "$name: output lacks /$pattern/"
      ok=0
    fi
  done
  if ((ok)); then
    echo "PASS $name"
  else
    printf '%s\n' "--- output of $name:" "$output" "---"
    failures=$((failures + 1))
  fi
}

run_case "every stage and the total" 0 \
  'stage set-up; SECONDS=$((SECONDS + 65)); stage "release build+tests"; SECONDS=$((SECONDS + 600)); stage fuzzing' \
  '^stage +min:s$' '^set-up +1:0[56]$' '^release build\+tests +10:0[01]$' '^fuzzing +0:0[01]$' \
  '^total +11:0[5-8]$' '!failed'

run_case "a failing stage is marked and ends the run with its code" 3 \
  'stage "format check"; true; stage sanitizers; SECONDS=$((SECONDS + 120)); (exit 3); stage never' \
  '^format check +0:0[01]$' '^sanitizers +2:0[01]  failed$' '!never' '^total +2:0[0-3]$'

run_case "a failure after the last stage ended marks no stage" 1 \
  'stage lintian; stage_end; false' \
  '^lintian +0:0[01]$' '!failed' '^total '

run_case "a run that passes keeps its exit code 0" 0 \
  'stage installer; echo "All tests passed."' \
  '^All tests passed\.$' '^installer +0:0[01]$'

((failures == 0)) || { echo "$failures case(s) failed" >&2; exit 1; }
