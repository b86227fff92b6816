#!/usr/bin/env bash
# Whole-program cost of the smallest session: stream mode, the main menu shown
# and left with choice 12, against /bin/true in the same run.
# Usage: bench/startup.sh [path/to/korvex] [runs]
set -euo pipefail
korvex=${1:-build/korvex}
runs=${2:-500}
input=$(mktemp)
trap 'rm -f "$input"' EXIT
printf '12\n' >"$input"

wall_ms() {  # mean wall time of one run of "$@" < input, in milliseconds
  local start end
  start=$(date +%s%N)
  for ((i = 0; i < runs; i++)); do "$@" <"$input" >/dev/null; done
  end=$(date +%s%N)
  awk -v ns=$((end - start)) -v n="$runs" 'BEGIN { printf "%.3f", ns / n / 1e6 }'
}

peak_kib() {  # maximum resident set of one run, in KiB
  /usr/bin/time -f '%M' "$@" <"$input" 2>&1 >/dev/null | tail -n 1
}

true_ms=$(wall_ms /bin/true)
korvex_ms=$(wall_ms "$korvex")
printf '%-28s %10s %12s\n' "command" "wall (ms)" "peak RSS (KiB)"
printf '%-28s %10s %12s\n' "/bin/true" "$true_ms" "$(peak_kib /bin/true)"
printf '%-28s %10s %12s\n' "korvex, menu and exit" "$korvex_ms" "$(peak_kib "$korvex")"
awk -v k="$korvex_ms" -v t="$true_ms" 'BEGIN { printf "ratio korvex / true: %.2f\n", k / t }'
