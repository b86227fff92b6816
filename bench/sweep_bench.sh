#!/usr/bin/env bash
# Sweep figures, each beside its baseline in the same run:
#   - a secondary sweep of 2,142,153 designs (every one accepted, so every row
#     has its 14 numbers) written as CSV to a file, on one core, against its
#     floor: a loop that only writes the same rows, the numbers in their
#     shortest form with the sweep's own number writer, into the same blocks
#     (bench/sweep_timer.cpp, which also checks that the floor's bytes are the
#     sweep's); designs per second and the ratio to the floor;
#   - the same sweep split with --shard K/4 over 4 processes at once
#     (xargs -P 4), against one process, in turns: wall times and their ratio;
#   - the peak resident set of a sweep of 10,710,153 designs, beside one of
#     6,309 designs (GNU time).
# Prints met or MISSED for each target; exits 1 when one is missed.
# Usage: bench/sweep_bench.sh [BUILD]   (a build folder with korvex and
# korvex_sweep_timer; build-bench when not given)
# SWEEP_RUNS (default 5) sets the runs of each timed measure; SWEEP_CPU the
# processor the one-core figures are pinned to (default: the idlest one).
set -euo pipefail
build=$(realpath "${1:-build-bench}")
korvex=$build/korvex
timer=$build/korvex_sweep_timer
runs=${SWEEP_RUNS:-5}
for program in "$korvex" "$timer"; do
  [ -x "$program" ] || { echo "sweep_bench.sh: $program is not built" >&2; exit 1; }
done
[ -x /usr/bin/time ] || { echo "sweep_bench.sh: please install the Debian package time (GNU time)" >&2; exit 1; }

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

sweep=(secondary --length 10:17:0.0005 --diameter 5:6:0.02 --gauge 22:26:2)
designs=2142153
big_sweep=(secondary --length 10:17:0.0001 --diameter 5:6:0.02 --gauge 22:26:2)
big_designs=10710153
small_sweep=(secondary --length 10:17:0.01 --diameter 5:6:0.5 --gauge 22:26:2)
small_designs=6309

# The processor this process may use that was idle longest over a second
# (the machine may be shared), unless SWEEP_CPU names one.
idlest_cpu() {
  local allowed
  allowed=$(taskset -cp $$ | sed 's/.*: //' | tr ',' '\n' |
    awk -F- '{ last = NF > 1 ? $2 : $1; for (c = $1; c <= last; c++) print c }')
  idle_times() { awk '/^cpu[0-9]/ { sub(/^cpu/, "", $1); print $1, $5 }' /proc/stat; }
  local before
  before=$(idle_times)
  sleep 1
  join <(sort <<<"$before") <(idle_times | sort) | sort -n |
    awk -v allowed="$(echo $allowed)" '
      BEGIN { n = split(allowed, list, " "); for (i = 1; i <= n; i++) ok[list[i]] = 1 }
      ($1 in ok) && (best == "" || $3 - $2 > most) { best = $1; most = $3 - $2 }
      END { print best }'
}
cpu=${SWEEP_CPU:-$(idlest_cpu)}
cores=$(nproc)

# One core: the sweep and its floors in turns.
taskset -c "$cpu" "$timer" "$runs" "$work/sweep.csv" "$korvex" "${sweep[@]}" >"$work/one.times"
rows=$(awk '$1 == "rows" { print $2 }' "$work/one.times")
bytes=$(awk '$1 == "rows" { print $4 }' "$work/one.times")
if [ "$rows" -ne "$designs" ]; then
  echo "sweep_bench.sh: the sweep wrote $rows rows, not $designs" >&2
  exit 1
fi
median() { awk -v name="$1" '$1 == name { print $3 }' "$work/one.times"; }
least() { awk -v name="$1" '$1 == name { print $5 }' "$work/one.times"; }

# Four processes at once, against one, in turns; wall times in ms.
now_ms() { echo $(($(date +%s%N) / 1000000)); }
shards_once() {
  printf '%s\n' 1 2 3 4 |
    xargs -P 4 -I '{}' sh -c '"$0" "$@" --shard {}/4 >"'"$work"'/part{}.csv"' "$korvex" "${sweep[@]}"
}
: >"$work/single.ms"
: >"$work/sharded.ms"
shards_target="-"
if [ "$cores" -ge 4 ]; then
  # Each run writes new files: the last run's are removed first, untimed.
  for ((run = 0; run < runs; run++)); do
    rm -f "$work/single.csv"
    start=$(now_ms)
    "$korvex" "${sweep[@]}" >"$work/single.csv"
    echo $(($(now_ms) - start)) >>"$work/single.ms"
    rm -f "$work"/part[1-4].csv
    start=$(now_ms)
    shards_once
    echo $(($(now_ms) - start)) >>"$work/sharded.ms"
  done
  # Each part has the header and its own rows; together every row once.
  part_rows=$(($(cat "$work"/part[1-4].csv | wc -l) - 4))
  if [ "$part_rows" -ne "$designs" ]; then
    echo "sweep_bench.sh: the four shards wrote $part_rows rows, not $designs" >&2
    exit 1
  fi
fi
median_of() { sort -n "$1" | awk '{ v[NR] = $1 } END { print NR % 2 ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2 }'; }

# Peak resident set in KiB, the largest of three runs; the rows are counted.
peak_kib() {
  local peak=0 kib lines expected=$1
  shift
  for _ in 1 2 3; do
    lines=$( { /usr/bin/time -f '%M' -o "$work/rss" "$korvex" "$@" | wc -l; } )
    if [ "$lines" -ne $((expected + 1)) ]; then
      echo "sweep_bench.sh: the sweep wrote $((lines - 1)) rows, not $expected" >&2
      exit 1
    fi
    kib=$(tail -1 "$work/rss")
    [ "$kib" -gt "$peak" ] && peak=$kib
  done
  echo "$peak"
}
small_kib=$(peak_kib "$small_designs" "${small_sweep[@]}")
big_kib=$(peak_kib "$big_designs" "${big_sweep[@]}")

rate=$(awk -v n="$designs" -v ms="$(median sweep)" 'BEGIN { printf "%.0f", n / (ms / 1000) }')
ratio=$(awk -v s="$(median sweep)" -v f="$(median floor)" 'BEGIN { printf "%.2f", s / f }')
echo
echo "wall time in ms, median (min) of $runs runs, on processor $cpu: $designs designs, $((bytes / 1000000)) MB of CSV to a file"
printf '  %-44s %9.1f  (%.1f)\n' "korvex ${sweep[*]}" "$(median sweep)" "$(least sweep)"
printf '  %-44s %9.1f  (%.1f)\n' "floor: the rows written, write_shortest" "$(median floor)" "$(least floor)"
printf '  %-44s %9.1f  (%.1f)\n' "the same with std::to_chars" "$(median floor_to_chars)" "$(least floor_to_chars)"
printf '  %-44s %9.1f  (%.1f)\n' "the sweep to /dev/null" "$(median sweep_to_null)" "$(least sweep_to_null)"
printf '  %-44s %9.1f  (%.1f)\n' "the floor to /dev/null" "$(median floor_to_null)" "$(least floor_to_null)"
if [ "$cores" -ge 4 ]; then
  echo "wall time in ms, median of $runs runs each, in turns"
  printf '  %-44s %9s\n' "one process" "$(median_of "$work/single.ms")"
  printf '  %-44s %9s\n' "--shard K/4, 4 processes (xargs -P 4)" "$(median_of "$work/sharded.ms")"
  shards_target=$(awk -v s="$(median_of "$work/sharded.ms")" -v o="$(median_of "$work/single.ms")" \
    'BEGIN { printf "%.2f", s / o }')
fi
echo "peak resident set in KiB, largest of 3 runs"
printf '  %-44s %9s\n' "$small_designs designs" "$small_kib" "$big_designs designs" "$big_kib"

meets() { awk -v v="$1" -v t="$2" "BEGIN { exit !(v $3 t) }"; }  # meets VALUE TARGET OPERATOR
verdict() { if meets "$@"; then echo met; else echo MISSED; fi; }
echo
printf '%-44s %9s   %-22s %s\n' "designs per second, one core" "$rate" "target >= 1000000" \
  "$(verdict "$rate" 1000000 '>=')"
printf '%-44s %9s   %-22s %s\n' "sweep / floor (medians)" "${ratio}x" "target <= 1.5x" "$(verdict "$ratio" 1.5 '<=')"
all_met=0
meets "$rate" 1000000 '>=' && meets "$ratio" 1.5 '<=' || all_met=1
if [ "$cores" -ge 4 ]; then
  printf '%-44s %9s   %-22s %s\n' "4 shards / one process (medians)" "${shards_target}x" "target <= 0.333x" \
    "$(verdict "$shards_target" 0.3334 '<=')"
  meets "$shards_target" 0.3334 '<=' || all_met=1
else
  printf '%-44s %9s   %-22s %s\n' "4 shards / one process" "-" "needs 4 cores" "not measured ($cores)"
fi
printf '%-44s %9s   %-22s %s\n' "peak RSS in KiB, $big_designs designs" "$big_kib" "target <= 4096" \
  "$(verdict "$big_kib" 4096 '<=')"
meets "$big_kib" 4096 '<=' || all_met=1
exit "$all_met"
