#!/usr/bin/env bash
# Whole-program figures in stream mode, each beside its baseline in the same run:
#   - the main menu shown and left with choice 12, against /bin/true: mean wall
#     time (hyperfine, its shell start-up subtracted) and peak resident set
#     (/usr/bin/time -v);
#   - one piped session of 10,000 complete secondary coil designs (report and
#     closing prompt each time), against cat copying the same output: designs
#     per second and peak resident set; the output is checked to hold 10,000
#     reports;
#   - the write calls of a 100-design session (strace, when present).
# Prints met or MISSED for each target; exits 1 when one is missed.
# Usage: bench/whole_program.sh [path/to/korvex]
set -euo pipefail
korvex=$(realpath "${1:-build/korvex}")
menu_runs=${MENU_RUNS:-2000}
design_runs=${DESIGN_RUNS:-30}
designs=10000

need=()
command -v hyperfine >/dev/null 2>&1 || need+=(hyperfine)
[ -x /usr/bin/time ] || need+=(time)
if [ ${#need[@]} -gt 0 ]; then
  if [ "$(id -u)" -eq 0 ]; then
    DEBIAN_FRONTEND=noninteractive apt-get install -y -q --no-install-recommends "${need[@]}" </dev/null >/dev/null ||
      { apt-get update -q </dev/null >/dev/null &&
        DEBIAN_FRONTEND=noninteractive apt-get install -y -q --no-install-recommends "${need[@]}" </dev/null >/dev/null; }
  else
    echo "whole_program.sh: please install the Debian packages: ${need[*]}" >&2
    exit 1
  fi
fi

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cd "$work"  # a hard copy, were one asked for, stays in here

printf '12\n' >menu.in
# Choice 1, then every design answers length 20, diameter 5, gauge 24, no hard
# copy, and "another?" yes; the last one no, then choice 12.
{
  printf '1\n'
  for ((i = 1; i < designs; i++)); do printf '20\n5\n24\nn\ny\n'; done
  printf '20\n5\n24\nn\nn\n12\n'
} >designs.in
{
  printf '1\n'
  for ((i = 1; i < 100; i++)); do printf '20\n5\n24\nn\ny\n'; done
  printf '20\n5\n24\nn\nn\n12\n'
} >hundred.in

# The session must really be what is timed: exit status 0 and 10,000 reports.
status=0
"$korvex" <designs.in >designs.out || status=$?
reports=$(grep -c '^The secondary inductance is approximately' designs.out || true)
prompts=$(grep -c '^DO ANOTHER? Y OR N$' designs.out || true)
if [ "$status" -ne 0 ] || [ "$reports" -ne "$designs" ] || [ "$prompts" -ne "$designs" ]; then
  echo "whole_program.sh: the session went wrong: status $status, $reports reports, $prompts closing prompts" >&2
  exit 1
fi
output_bytes=$(wc -c <designs.out)

mean_ms() {  # mean_ms CSV ROW: the mean of hyperfine's CSV row (1 = first command), in ms
  awk -F, -v row="$2" 'NR == row + 1 { printf "%.3f", $2 * 1000 }' "$1"
}
spread_ms() {  # "±sigma, median M"
  awk -F, -v row="$2" 'NR == row + 1 { printf "±%.3f, median %.3f", $3 * 1000, $4 * 1000 }' "$1"
}
peak_kib() {  # the largest maximum resident set of five runs of "$1" < "$2"
  local peak=0 kib
  for _ in 1 2 3 4 5; do
    kib=$(/usr/bin/time -v "$1" <"$2" 2>&1 >/dev/null | awk -F: '/Maximum resident set size/ { print $2 + 0 }')
    [ "$kib" -gt "$peak" ] && peak=$kib
  done
  echo "$peak"
}

# hyperfine runs each command through a shell and subtracts the shell's own
# start-up, which it can measure only to a fraction of a millisecond: it warns
# about commands under 5 ms, as the menu session and /bin/true are.
hyperfine --style none --warmup 100 --runs "$menu_runs" --export-csv menu.csv \
  '/bin/true <menu.in' "'$korvex' <menu.in" >/dev/null 2>hyperfine.log || { cat hyperfine.log >&2; exit 1; }
hyperfine --style none --warmup 3 --runs "$design_runs" --export-csv designs.csv \
  "cat designs.out >/dev/null" "'$korvex' <designs.in >/dev/null" >/dev/null 2>>hyperfine.log || { cat hyperfine.log >&2; exit 1; }

true_ms=$(mean_ms menu.csv 1)
menu_ms=$(mean_ms menu.csv 2)
cat_ms=$(mean_ms designs.csv 1)
designs_ms=$(mean_ms designs.csv 2)
true_kib=$(peak_kib /bin/true menu.in)
menu_kib=$(peak_kib "$korvex" menu.in)
designs_kib=$(peak_kib "$korvex" designs.in)

meets() { awk -v v="$1" -v t="$2" "BEGIN { exit !(v $3 t) }"; }  # meets VALUE TARGET OPERATOR
verdict() { if meets "$@"; then echo met; else echo MISSED; fi; }

echo
echo "menu shown and left with 12 ($menu_runs runs each, wall time in ms: mean, spread;"
echo "hyperfine's shell start-up correction is good to a fraction of a millisecond)"
printf '  %-28s %8s ms  (%s)\n' "korvex" "$menu_ms" "$(spread_ms menu.csv 2)"
printf '  %-28s %8s ms  (%s)\n' "/bin/true" "$true_ms" "$(spread_ms menu.csv 1)"
echo "$designs secondary designs in one session ($design_runs runs each)"
printf '  %-28s %8s ms  (%s)\n' "korvex" "$designs_ms" "$(spread_ms designs.csv 2)"
printf '  %-28s %8s ms  (%s)\n' "cat of its $((output_bytes / 1000)) kB output" "$cat_ms" "$(spread_ms designs.csv 1)"
echo "peak resident set (largest of 5 runs)"
printf '  %-28s %8s KiB\n' "korvex, menu and exit" "$menu_kib" "korvex, $designs designs" "$designs_kib" \
  "/bin/true" "$true_kib"

ratio=$(awk -v k="$menu_ms" -v t="$true_ms" 'BEGIN { printf "%.2f", k / t }')
rate=$(awk -v n="$designs" -v ms="$designs_ms" 'BEGIN { printf "%.0f", n / (ms / 1000) }')
echo
printf '%-46s %10s    target <= 2x   %s\n' "menu and exit / /bin/true" "${ratio}x" "$(verdict "$ratio" 2 '<=')"
printf '%-46s %10s    target >= 50000   %s\n' "designs per second" "$rate" "$(verdict "$rate" 50000 '>=')"
printf '%-46s %10s    target < 3072 KiB   %s\n' "peak RSS, menu and exit" "$menu_kib" "$(verdict "$menu_kib" 3072 '<')"
printf '%-46s %10s    target < 3072 KiB   %s\n' "peak RSS, $designs designs" "$designs_kib" "$(verdict "$designs_kib" 3072 '<')"

if command -v strace >/dev/null 2>&1; then
  strace -f -o hundred.strace -e trace=write "$korvex" <hundred.in >hundred.out
  writes=$(grep -c 'write(1,' hundred.strace || true)
  printf '%-46s %10s    (%s bytes of output)\n' "write calls to standard output, 100 designs" "$writes" \
    "$(wc -c <hundred.out)"
fi

missed=0
meets "$ratio" 2 '<=' && meets "$rate" 50000 '>=' && meets "$menu_kib" 3072 '<' &&
  meets "$designs_kib" 3072 '<' || missed=1
exit "$missed"
