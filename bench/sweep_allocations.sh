#!/usr/bin/env bash
# Heap allocations of whole sweeps, counted by valgrind, for sweeps of rising
# size: a secondary sweep (CSV and JSON Lines) of about 10,000 and 100,000
# designs, and a whole-coil sweep of 1, 10, 100 and 1,000 designs (the
# builders' first coil over its winding length), also as JSON Lines and with
# a bank and streamers, and with the field model over 10 and 100. A count
# that stays the same as the sweep grows means no allocation per design; the
# per-design figure is the growth over the added designs.
# valgrind cannot see the allocations of a statically linked program, so this
# builds its own shared-linked program (-DKORVEX_STATIC=OFF) in BUILD.
# Usage: bench/sweep_allocations.sh [BUILD]   (build-alloc when not given)
set -euo pipefail
source_dir=$(realpath "$(dirname "${BASH_SOURCE[0]}")/..")
build=${1:-build-alloc}
command -v valgrind >/dev/null ||
  { echo "sweep_allocations.sh: valgrind is needed (scripts/install-deps.sh --bench installs it)" >&2; exit 1; }
cmake -S "$source_dir" -B "$build" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DKORVEX_STATIC=OFF -DKORVEX_TESTS=OFF \
  >/dev/null
cmake --build "$build" -j "${JOBS:-8}" --target korvex >"$build/alloc-build.log" 2>&1 ||
  { cat "$build/alloc-build.log" >&2; exit 1; }
korvex=$(realpath "$build/korvex")

# allocations ARGS...: the heap allocations of one run, as valgrind's summary counts them.
allocations() {
  valgrind "$korvex" "$@" 2>&1 >/dev/null | sed -n 's/.*total heap usage: \([0-9,]*\) allocs.*/\1/p' | tr -d ,
}
# designs ARGS...: the designs the run writes (CSV rows below the header, or JSON lines).
designs() {
  local lines
  lines=$("$korvex" "$@" | wc -l)
  case " $* " in *" --json "*) echo "$lines" ;; *) echo $((lines - 1)) ;; esac
}

printf '%-44s %9s %12s\n' "sweep" "designs" "allocations"
measure() {
  local label=$1
  shift
  printf '%-44s %9d %12d\n' "$label" "$(designs "$@")" "$(allocations "$@")"
}
secondary=(secondary --diameter 5:6:0.02 --gauge 22:26:2)
measure "secondary, CSV" "${secondary[@]}" --length 10:17:0.1
measure "secondary, CSV" "${secondary[@]}" --length 10:17:0.01
measure "secondary, JSON Lines" "${secondary[@]}" --length 10:17:0.1 --json
measure "secondary, JSON Lines" "${secondary[@]}" --length 10:17:0.01 --json
coil=(coil --diameter 6 --gauge 22 --transformer neon --voltage 15000 --current 60
  --conductor-diameter .25 --spacing .25 --clearance .5)
measure "coil, one design" "${coil[@]}" --csv --length 24
measure "coil, CSV" "${coil[@]}" --csv --length 20:29:1
measure "coil, CSV" "${coil[@]}" --csv --length 20:29.9:0.1
measure "coil, CSV" "${coil[@]}" --csv --length 20:29.99:0.01
measure "coil, JSON Lines" "${coil[@]}" --json --length 20:29:1
measure "coil, JSON Lines" "${coil[@]}" --json --length 20:29.99:0.01
measure "coil, bank and streamers, CSV" "${coil[@]}" --csv --length 20:29:1 --mmc 0.15,2000 --streamers
measure "coil, bank and streamers, CSV" "${coil[@]}" --csv --length 20:29.99:0.01 --mmc 0.15,2000 --streamers
measure "coil --model field, CSV" "${coil[@]}" --csv --length 20:29:1 --model field
measure "coil --model field, CSV" "${coil[@]}" --csv --length 20:29.9:0.1 --model field
