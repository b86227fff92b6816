#!/usr/bin/env bash
# Builds the libFuzzer targets under fuzz/ with clang++ (AddressSanitizer and
# UndefinedBehaviorSanitizer on) and runs each from its committed seed corpus.
# New inputs go to a scratch corpus, never into fuzz/corpus; a finding stops
# the script with the failing input saved in the scratch directory.
#
# Usage: scripts/fuzz.sh [-runs=N | -max_total_time=S] [target...]
#   targets: number_input number_format line_editor program command_line (default: all)
#   default: -runs=20000 each, the short run CI does.
# Environment: FUZZ_BUILD (default build-fuzz), FUZZ_WORK (scratch; default a
# new temporary directory, removed when nothing was found), FUZZ_JOBS (default 1:
# parallel libFuzzer workers for one target, which share its scratch corpus).
set -euo pipefail
cd "$(dirname "$0")/.."

limit=-runs=20000
targets=()
for argument in "$@"; do
  case $argument in
    -runs=* | -max_total_time=*) limit=$argument ;;
    number_input | number_format | line_editor | program | command_line) targets+=("$argument") ;;
    *) echo "usage: $0 [-runs=N | -max_total_time=S] [number_input|number_format|line_editor|program|command_line]..." >&2; exit 64 ;;
  esac
done
((${#targets[@]})) || targets=(number_input number_format line_editor program command_line)

root=$(pwd)
build=$(realpath -m "${FUZZ_BUILD:-build-fuzz}")
jobs=${FUZZ_JOBS:-1}
CC=clang CXX=clang++ cmake --no-warn-unused-cli -S . -B "$build" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DKORVEX_FUZZ=ON \
  -DKORVEX_TESTS=OFF -DKORVEX_HARDEN=OFF -DKORVEX_STATIC=OFF -DKORVEX_WERROR=ON >/dev/null
cmake --build "$build" -j "$(nproc)" --target "${targets[@]/#/fuzz_}"

work=${FUZZ_WORK:-$(mktemp -d)}
mkdir -p "$work"
declare -A max_len=([number_input]=600 [number_format]=512 [line_editor]=2048 [program]=4096 [command_line]=512)
for target in "${targets[@]}"; do
  mkdir -p "$work/$target"
  echo "== fuzz_$target $limit" >&2
  options=("$limit" -max_len="${max_len[$target]}" -timeout=10 -rss_limit_mb=2048
           -artifact_prefix="$work/$target-" -print_final_stats=1)
  # The command line's usage messages would flood the log.
  [[ $target == command_line ]] && options+=(-close_fd_mask=2)
  if ((jobs > 1)); then
    # Each worker runs the limit on its own and logs to the scratch
    # directory; libFuzzer shows each log as its worker ends.
    (cd "$work" && "$build/fuzz/fuzz_$target" "${options[@]}" -jobs="$jobs" -workers="$jobs" \
      "$work/$target" "$root/fuzz/corpus/$target")
    rm -f "$work"/fuzz-*.log
  else
    "$build/fuzz/fuzz_$target" "${options[@]}" "$work/$target" "$root/fuzz/corpus/$target"
  fi
done
[[ -n ${FUZZ_WORK:-} ]] || rm -rf "$work"
echo "fuzz: no finding in ${targets[*]}" >&2
