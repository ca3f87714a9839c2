# shellcheck shell=bash
# Sourced by the tests that drive Windows programs from outside.
# until_true COMMAND...: waits up to 60 s for the command to succeed, since
# windows answer in their own time under Wine; returns 1 when it never does.
until_true() {
  local deadline=$((SECONDS + 60))
  until "$@" >/dev/null 2>&1; do
    ((SECONDS < deadline)) || return 1
    sleep 0.2
  done
}
