# The stage table of ./test.sh, sourced by it:
#   stage NAME   ends the stage that runs (if any) and starts stage NAME;
#   stage_times  on exit: ends the stage that runs and prints each stage's
#                time and the total; a stage that the exit cut short (an
#                exit code other than 0) is marked failed.
# A run that fails still shows what each stage cost up to the failure.
# Times are whole seconds of the shell's clock ($SECONDS).

stage_names=()
stage_seconds=()
stage_started=
stage_total_started=$SECONDS

stage() {
  stage_end
  stage_names+=("$1")
  stage_started=$SECONDS
}

stage_end() {
  if [[ -n $stage_started ]]; then
    stage_seconds+=($((SECONDS - stage_started)))
    stage_started=
  fi
}

stage_clock() {
  printf '%d:%02d' $(($1 / 60)) $(($1 % 60))
}

stage_times() {
  local status=$? i mark
  local open=$stage_started
  stage_end
  echo
  printf '%-22s %8s\n' stage 'min:s'
  for i in "${!stage_names[@]}"; do
    mark=
    if [[ -n $open && $i -eq $((${#stage_names[@]} - 1)) && $status -ne 0 ]]; then
      mark='  failed'
    fi
    printf '%-22s %8s%s\n' "${stage_names[i]}" "$(stage_clock "${stage_seconds[i]}")" "$mark"
  done
  printf '%-22s %8s\n' total "$(stage_clock $((SECONDS - stage_total_started)))"
  return "$status"
}
