#!/usr/bin/env bash
# korvex-plot: draws a sweep's CSV (any command's, from a file or a pipe) as
# one line per value of a grouping column, a column of the sweep against
# another, as a PNG or SVG picture drawn by gnuplot. The columns are named as
# the CSV header names them (the command's options and result keys, as
# `korvex COMMAND --help` lists them). Installed with the program as
# korvex-plot; in the source tree it is scripts/plot-sweep.sh, which installs
# gnuplot with scripts/install-deps.sh --plot when it is missing.
#
# Usage: korvex-plot --x COLUMN --y COLUMN [--by COLUMN] [--output FILE]
#                    [--title TEXT] [--xlabel TEXT] [--ylabel TEXT] [--points]
#                    [--data FILE] [CSV]
#   --x, --y   the columns across and up
#   --by       one line per value of this column (a single line without it),
#              numbers in rising order, words as they first come
#   --output   the picture, PNG or, when the name ends in .svg, SVG (sweep.png)
#   --title    the picture's title (the columns' names)
#   --xlabel, --ylabel  the axes' labels (the columns' names)
#   --points   points instead of lines (for sweeps with more values per x)
#   --data     also writes the points as drawn: for each line "# LEGEND",
#              then "x y" rows, then two blank lines
#   CSV        the sweep (standard input when not given or "-")
# Rows whose x or y is empty (a value the design did not reach) are left out;
# the points of each line are drawn in the order of x. Exit status 64 for a
# wrong command line, 65 for a sweep without the columns or without a point,
# 66 for a CSV that cannot be read.
# Example:
#   korvex secondary --length 10:40:0.125 --diameter 8 --gauge 18:28:2 --accepted |
#     korvex-plot --x length --y resonant_frequency_khz --by gauge --output sweep.png
set -euo pipefail

name=korvex-plot
x_column=
y_column=
by_column=
output=sweep.png
title=
x_label=
y_label=
style='lines linewidth 2'
input=-
data=
usage() {
  echo "usage: $name --x COLUMN --y COLUMN [--by COLUMN] [--output FILE] [--title TEXT] [--xlabel TEXT] [--ylabel TEXT]" \
    "[--points] [--data FILE] [CSV]" >&2
  exit 64
}
while (($# > 0)); do
  case $1 in
    --x) (($# >= 2)) || usage; x_column=$2; shift 2 ;;
    --y) (($# >= 2)) || usage; y_column=$2; shift 2 ;;
    --by) (($# >= 2)) || usage; by_column=$2; shift 2 ;;
    --output) (($# >= 2)) || usage; output=$2; shift 2 ;;
    --title) (($# >= 2)) || usage; title=$2; shift 2 ;;
    --xlabel) (($# >= 2)) || usage; x_label=$2; shift 2 ;;
    --ylabel) (($# >= 2)) || usage; y_label=$2; shift 2 ;;
    --points) style=points; shift ;;
    --data) (($# >= 2)) || usage; data=$2; shift 2 ;;
    --help) sed -n '2,/^set -euo/p' "${BASH_SOURCE[0]}" | sed '$d; s/^# \{0,1\}//'; exit 0 ;;
    -) input=-; shift ;;
    -*) usage ;;
    *) input=$1; shift ;;
  esac
done
[[ -n $x_column && -n $y_column ]] || usage
if [[ $input != - && ! -r $input ]]; then
  echo "$name: cannot read $input" >&2
  exit 66
fi

if ! command -v gnuplot >/dev/null; then
  install_deps=$(dirname "${BASH_SOURCE[0]}")/install-deps.sh
  if [[ -f $install_deps ]]; then
    bash "$install_deps" --plot
  else
    echo "$name: gnuplot is needed (Debian: apt-get install gnuplot-nox)" >&2
    exit 1
  fi
fi

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# "group x y" for every row with both values, the groups numbered as they
# first come, and the groups' values in that order (work/groups). Fields are
# split as RFC 4180 has them: a quoted field may hold commas and "" for ".
awk -v x_name="$x_column" -v y_name="$y_column" -v by_name="$by_column" -v groups_file="$work/groups" '
  function split_csv(line, fields,    n, i, ch, field, quoted) {
    if (index(line, "\"") == 0) return split(line, fields, ",")
    n = 0; field = ""; quoted = 0
    for (i = 1; i <= length(line); i++) {
      ch = substr(line, i, 1)
      if (quoted) {
        if (ch == "\"" && substr(line, i + 1, 1) == "\"") { field = field "\""; i++ }
        else if (ch == "\"") quoted = 0
        else field = field ch
      } else if (ch == "\"") quoted = 1
      else if (ch == ",") { fields[++n] = field; field = "" }
      else field = field ch
    }
    fields[++n] = field
    return n
  }
  function column_of(wanted) {
    if (wanted in column) return column[wanted]
    printf "korvex-plot: the sweep has no column \"%s\" (its columns: %s)\n", wanted, header > "/dev/stderr"
    failed = 1
    exit 1
  }
  { sub(/\r$/, "") }
  NR == 1 {
    header = $0
    count = split_csv($0, names)
    for (i = 1; i <= count; i++) column[names[i]] = i
    x = column_of(x_name); y = column_of(y_name)
    by = by_name == "" ? 0 : column_of(by_name)
    next
  }
  {
    split_csv($0, fields)
    if (fields[x] == "" || fields[y] == "") next
    group = by ? fields[by] : ""
    if (!(group in number)) { number[group] = ++groups; value[groups] = group }
    print number[group], fields[x], fields[y]
  }
  END {
    if (failed) exit 1
    for (g = 1; g <= groups; g++) print g, value[g] > groups_file
  }' "$input" >"$work/rows" || exit 65
if [[ ! -s $work/rows ]]; then
  echo "$name: no row with both $x_column and $y_column" >&2
  exit 65
fi

# Numbers as groups in rising order, words as they came.
if awk '$2 !~ /^-?([0-9]+\.?[0-9]*|\.[0-9]+)([eE][-+]?[0-9]+)?$/ { words = 1 } END { exit !words }' "$work/groups"; then
  cp "$work/groups" "$work/order"
else
  sort -k2,2g "$work/groups" >"$work/order"
fi
# Each group's points in the order of x, one data block per group (gnuplot's
# "index"), in the order the legend shows them.
sort -k1,1n -k2,2g "$work/rows" >"$work/sorted"
plots=()
index=0
while read -r group label; do
  legend=${label:+$by_column $label}
  echo "# ${legend:-$y_column}" >>"$work/points"
  awk -v g="$group" '$1 == g { print $2, $3 }' "$work/sorted" >>"$work/points"
  printf '\n\n' >>"$work/points"
  plots+=("'$work/points' index $index using 1:2 with $style title '${legend//\'/\'\'}'")
  index=$((index + 1))
done <"$work/order"
plot_list=$(IFS=,; echo "${plots[*]}")
[[ -z $data ]] || cp "$work/points" "$data"

case $output in
  *.svg) terminal='svg size 900,560 font "sans,11"' ;;
  *) terminal='pngcairo size 900,560 font "sans,11"' ;;
esac
title=${title:-$y_column against $x_column${by_column:+, by $by_column}}
x_label=${x_label:-$x_column}
y_label=${y_label:-$y_column}
gnuplot <<EOF
set terminal $terminal
set output '${output//\'/\'\'}'
set title '${title//\'/\'\'}' noenhanced
set xlabel '${x_label//\'/\'\'}' noenhanced
set ylabel '${y_label//\'/\'\'}' noenhanced
set grid
set key outside right top noenhanced
plot $plot_list
EOF
echo "$name: wrote $output ($index line$( ((index == 1)) || echo s), $(wc -l <"$work/rows") points)"
