#!/usr/bin/env bash
# Whole-program figures in stream mode, each beside its baseline in the same run:
#   - `korvex secondary --length 20 --diameter 5 --gauge 24`, start to exit,
#     against /bin/true: wall time within 1.5x;
#   - the main menu shown and left with choice 12, against /bin/true: wall
#     time and peak resident set;
#   - one piped session of 10,000 complete secondary coil designs (report and
#     closing prompt each time), against cat copying the same output: designs
#     per second and peak resident set; the output is checked to hold 10,000
#     reports and closing prompts;
#   - the write calls of a 100-design session (strace, when present).
# Wall times come from bench/spawn_timer.cpp, which starts the programs in
# turns with no shell in between; peak resident sets from /usr/bin/time -v.
# Prints met or MISSED for each target; exits 1 when one is missed.
# Usage: bench/whole_program.sh [path/to/korvex]
set -euo pipefail
source_dir=$(realpath "$(dirname "${BASH_SOURCE[0]}")/..")
korvex=$(realpath "${1:-build/korvex}")
menu_runs=${MENU_RUNS:-2000}
design_runs=${DESIGN_RUNS:-40}
designs=10000

if [ ! -x /usr/bin/time ]; then
  if [ "$(id -u)" -eq 0 ]; then
    export DEBIAN_FRONTEND=noninteractive
    apt-get install -y -q --no-install-recommends time </dev/null >/dev/null ||
      { apt-get update -q </dev/null >/dev/null &&
        apt-get install -y -q --no-install-recommends time </dev/null >/dev/null; }
  else
    echo "whole_program.sh: please install the Debian package time (GNU time)" >&2
    exit 1
  fi
fi

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
c++ -std=c++20 -O2 -o "$work/spawn_timer" "$source_dir/bench/spawn_timer.cpp"
cd "$work"  # a hard copy, were one asked for, would stay in here

printf '12\n' >menu.in
# Choice 1, then every design answers length 20, diameter 5, gauge 24, no hard
# copy, and "another?" yes; the last one no, then choice 12.
session() {
  printf '1\n'
  for ((i = 1; i < $1; i++)); do printf '20\n5\n24\nn\ny\n'; done
  printf '20\n5\n24\nn\nn\n12\n'
}
session "$designs" >designs.in
session 100 >hundred.in

# The session must really be what is timed: status 0, 10,000 reports and
# closing prompts, its input through a pipe.
status=0
cat designs.in | "$korvex" >designs.out || status=$?
reports=$(grep -c '^The secondary inductance is approximately' designs.out || true)
prompts=$(grep -c '^DO ANOTHER? Y OR N$' designs.out || true)
if [ "$status" -ne 0 ] || [ "$reports" -ne "$designs" ] || [ "$prompts" -ne "$designs" ]; then
  echo "whole_program.sh: the session went wrong: status $status, $reports reports, $prompts closing prompts" >&2
  exit 1
fi
output_kb=$(($(wc -c <designs.out) / 1000))

# spawn_timer prints "mean M median M min M" per program; field N of line L.
field() { awk -v line="$2" -v n="$3" 'NR == line { print $n }' "$1"; }
peak_kib() {  # the largest maximum resident set of five runs of "$1" < "$2"
  local peak=0 kib
  for _ in 1 2 3 4 5; do
    kib=$(/usr/bin/time -v "$1" <"$2" 2>&1 >/dev/null | awk -F: '/Maximum resident set size/ { print $2 + 0 }')
    [ "$kib" -gt "$peak" ] && peak=$kib
  done
  echo "$peak"
}

./spawn_timer "$menu_runs" /bin/true menu.in "$korvex" menu.in >menu.times
./spawn_timer "$design_runs" /bin/cat designs.out "$korvex" designs.in >designs.times
# One command, start to exit: the worked secondary as text.
./spawn_timer "$menu_runs" /bin/true menu.in "$korvex secondary --length 20 --diameter 5 --gauge 24" menu.in \
  >command.times
true_kib=$(peak_kib /bin/true menu.in)
menu_kib=$(peak_kib "$korvex" menu.in)
designs_kib=$(peak_kib "$korvex" designs.in)

echo
echo "wall time in ms, mean (median, min): menu shown and left with 12, $menu_runs runs each"
printf '  %-30s %8.3f  (%.3f, %.3f)\n' "korvex" "$(field menu.times 2 2)" "$(field menu.times 2 4)" \
  "$(field menu.times 2 6)"
printf '  %-30s %8.3f  (%.3f, %.3f)\n' "/bin/true" "$(field menu.times 1 2)" "$(field menu.times 1 4)" \
  "$(field menu.times 1 6)"
echo "wall time in ms, mean (median, min): $designs secondary designs in one session, $design_runs runs each"
printf '  %-30s %8.3f  (%.3f, %.3f)\n' "korvex" "$(field designs.times 2 2)" \
  "$(field designs.times 2 4)" "$(field designs.times 2 6)"
printf '  %-30s %8.3f  (%.3f, %.3f)\n' "cat of its $output_kb kB of output" "$(field designs.times 1 2)" \
  "$(field designs.times 1 4)" "$(field designs.times 1 6)"
echo "wall time in ms, mean (median, min): korvex secondary --length 20 --diameter 5 --gauge 24, $menu_runs runs each"
printf '  %-30s %8.3f  (%.3f, %.3f)\n' "korvex secondary" "$(field command.times 2 2)" "$(field command.times 2 4)" \
  "$(field command.times 2 6)"
printf '  %-30s %8.3f  (%.3f, %.3f)\n' "/bin/true" "$(field command.times 1 2)" "$(field command.times 1 4)" \
  "$(field command.times 1 6)"
echo "peak resident set in KiB, largest of 5 runs"
printf '  %-30s %8s\n' "korvex, menu and exit" "$menu_kib" "korvex, $designs designs" "$designs_kib" \
  "/bin/true" "$true_kib"

ratio=$(awk -v k="$(field menu.times 2 2)" -v t="$(field menu.times 1 2)" 'BEGIN { printf "%.2f", k / t }')
command_ratio=$(awk -v k="$(field command.times 2 2)" -v t="$(field command.times 1 2)" 'BEGIN { printf "%.2f", k / t }')
rate=$(awk -v n="$designs" -v ms="$(field designs.times 2 2)" 'BEGIN { printf "%.0f", n / (ms / 1000) }')
meets() { awk -v v="$1" -v t="$2" "BEGIN { exit !(v $3 t) }"; }  # meets VALUE TARGET OPERATOR
verdict() { if meets "$@"; then echo met; else echo MISSED; fi; }
echo
printf '%-44s %8s   %-18s %s\n' "menu and exit, korvex / /bin/true (means)" "${ratio}x" "target <= 2x" \
  "$(verdict "$ratio" 2 '<=')"
printf '%-44s %8s   %-18s %s\n' "korvex secondary / /bin/true (means)" "${command_ratio}x" "target <= 1.5x" \
  "$(verdict "$command_ratio" 1.5 '<=')"
printf '%-44s %8s   %-18s %s\n' "designs per second" "$rate" "target >= 50000" "$(verdict "$rate" 50000 '>=')"
printf '%-44s %8s   %-18s %s\n' "peak RSS in KiB, menu and exit" "$menu_kib" "target < 3072" \
  "$(verdict "$menu_kib" 3072 '<')"
printf '%-44s %8s   %-18s %s\n' "peak RSS in KiB, $designs designs" "$designs_kib" "target < 3072" \
  "$(verdict "$designs_kib" 3072 '<')"

if command -v strace >/dev/null 2>&1; then
  strace -o hundred.strace -e trace=write "$korvex" <hundred.in >hundred.out
  writes=$(grep -c '^write(1,' hundred.strace || true)
  printf '%-44s %8s   (%s bytes of output)\n' "write calls to standard output, 100 designs" "$writes" \
    "$(wc -c <hundred.out)"
fi

meets "$ratio" 2 '<=' && meets "$command_ratio" 1.5 '<=' && meets "$rate" 50000 '>=' && meets "$menu_kib" 3072 '<' && meets "$designs_kib" 3072 '<'
