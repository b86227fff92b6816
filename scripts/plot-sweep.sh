#!/usr/bin/env bash
# Plots a secondary sweep: the resonant frequency (without a terminal) of
# every accepted winding on one form, against the winding length from 10 to
# 40 inches, one line per wire gauge from 18 to 28, as a PNG drawn by gnuplot
# (Debian's gnuplot-nox, installed by scripts/install-deps.sh --plot when it
# is missing). The sweep is the program's own:
#   korvex secondary --length 10:40:0.125 --diameter D --gauge 18:28:2 --accepted
# Usage: scripts/plot-sweep.sh [--diameter IN] [--output FILE.png] [--korvex PATH]
#   --diameter  the form's diameter in inches (8)
#   --output    the picture (secondary-sweep.png)
#   --korvex    the program (build/korvex of this tree, else korvex on PATH)
set -euo pipefail
source_dir=$(realpath "$(dirname "${BASH_SOURCE[0]}")/..")
diameter=8
output=secondary-sweep.png
korvex=
usage() {
  echo "usage: $0 [--diameter IN] [--output FILE.png] [--korvex PATH]" >&2
  exit 64
}
while (($# > 0)); do
  case $1 in
    --diameter) (($# >= 2)) || usage; diameter=$2; shift 2 ;;
    --output) (($# >= 2)) || usage; output=$2; shift 2 ;;
    --korvex) (($# >= 2)) || usage; korvex=$2; shift 2 ;;
    *) usage ;;
  esac
done
if [[ -z $korvex ]]; then
  if [[ -x $source_dir/build/korvex ]]; then
    korvex=$source_dir/build/korvex
  elif command -v korvex >/dev/null; then
    korvex=$(command -v korvex)
  else
    echo "plot-sweep.sh: no korvex: build it with make, or give --korvex PATH" >&2
    exit 1
  fi
fi
command -v gnuplot >/dev/null || bash "$source_dir/scripts/install-deps.sh" --plot

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
"$korvex" secondary --length 10:40:0.125 --diameter "$diameter" --gauge 18:28:2 --accepted >"$work/sweep.csv"

# One block of "length frequency" lines per gauge, the gauges in rising
# order, the columns found by their names in the header.
awk -F, -v blocks="$work/gauges" '
  NR == 1 {
    for (i = 1; i <= NF; i++) column[$i] = i
    if (!("length" in column) || !("gauge" in column) || !("resonant_frequency_khz" in column)) {
      print "plot-sweep.sh: the sweep has no length, gauge or resonant_frequency_khz column" > "/dev/stderr"
      exit 1
    }
    next
  }
  {
    gauge = $column["gauge"]
    if (!(gauge in seen)) { seen[gauge] = 1; order[++gauges] = gauge }
    points[gauge] = points[gauge] $column["length"] " " $column["resonant_frequency_khz"] "\n"
  }
  END {
    # The gauges in rising order (insertion sort: any awk).
    for (g = 2; g <= gauges; g++) {
      for (k = g; k > 1 && order[k - 1] + 0 > order[k] + 0; k--) {
        swap = order[k]; order[k] = order[k - 1]; order[k - 1] = swap
      }
    }
    for (g = 1; g <= gauges; g++) {
      printf "%s\n\n", points[order[g]]
      print order[g] > blocks
    }
  }' "$work/sweep.csv" >"$work/points"
if [[ ! -s $work/gauges ]]; then
  echo "plot-sweep.sh: no accepted design on a form of $diameter in" >&2
  exit 1
fi

plots=()
index=0
while read -r gauge; do
  plots+=("'$work/points' index $index using 1:2 with lines linewidth 2 title 'gauge $gauge'")
  index=$((index + 1))
done <"$work/gauges"
plot_list=$(IFS=,; echo "${plots[*]}")

gnuplot <<EOF
set terminal pngcairo size 900,560 font "sans,11"
set output '$output'
set title "Accepted secondary coils on a form of $diameter in diameter, by wire gauge"
set xlabel "winding length (in)"
set ylabel "resonant frequency without a terminal (kHz)"
set xrange [10:40]
set grid
set key outside right top title "wire"
plot $plot_list
EOF
echo "plot-sweep.sh: wrote $output ($(wc -l <"$work/gauges") gauges, $(($(wc -l <"$work/sweep.csv") - 1)) designs)"
