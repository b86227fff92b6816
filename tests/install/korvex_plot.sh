#!/usr/bin/env bash
# korvex-plot (scripts/plot-sweep.sh) over the program's own sweeps and over
# hand-made CSV: the points of each line as drawn, in the order of x, the
# lines by the grouping column (numbers rising, words as they come), quoted
# fields with commas, rows without a value left out, a PNG and an SVG
# picture with one line each, and the exit statuses of what it refuses.
# Skipped (status 77) where gnuplot is not installed.
# Usage: korvex_plot.sh KORVEX
set -euo pipefail
KORVEX=$(realpath "${1:?usage: $0 path/to/korvex}")
PLOT=$(realpath "$(dirname "${BASH_SOURCE[0]}")/../../scripts/plot-sweep.sh")
command -v gnuplot >/dev/null || { echo "gnuplot is not installed (scripts/install-deps.sh --plot)"; exit 77; }
WORK=$(mktemp -d)
trap 'rm -rf "$WORK"' EXIT
cd "$WORK"
failures=0
fail() {
  echo "FAIL: $*" >&2
  failures=$((failures + 1))
}

# ---- a sweep of the program, from a pipe -----------------------------------------

"$KORVEX" secondary --length 10:20:5 --diameter 6 --gauge 24,20 --csv >sweep.csv
"$KORVEX" secondary --length 10:20:5 --diameter 6 --gauge 24,20 --csv |
  bash "$PLOT" --x length --y turns --by gauge --output sweep.png --data points >out || fail "the plot exited $?"
[[ $(cat out) == "korvex-plot: wrote sweep.png (2 lines, 6 points)" ]] || fail "it said '$(cat out)'"
[[ $(head -c 8 sweep.png | od -An -tx1 | tr -d ' ') == 89504e470d0a1a0a ]] || fail "sweep.png is no PNG"
# The expected points, from the CSV by the header's names.
expected=$(awk -F, 'NR == 1 { for (i = 1; i <= NF; i++) c[$i] = i; next }
  { print $c["gauge"], $c["length"], $c["turns"] }' sweep.csv | sort -k1,1n -k2,2n |
  awk '$1 != last { if (NR > 1) printf "\n\n"; print "# gauge " $1; last = $1 } { print $2, $3 } END { printf "\n\n" }')
[[ $(cat points) == "$expected" ]] || fail "the points:
$(cat points)
expected:
$expected"

# ---- words, quotes, gaps and one line ------------------------------------------------

cat >hand.csv <<'CSV'
volts,verdict,message,amps
3,refused,"too low, raise it ""now""",1.5
1,accepted,,2
2,refused,"a, b",
4,accepted,,0.5
CSV
bash "$PLOT" --x volts --y amps --by verdict --output hand.svg --data hand.points hand.csv >/dev/null ||
  fail "the hand-made CSV exited $?"
expected=$'# verdict refused\n3 1.5\n\n\n# verdict accepted\n1 2\n4 0.5'
[[ $(cat hand.points) == "$expected" ]] || fail "words, quotes and gaps: $(cat -A hand.points)"
grep -q '<svg' hand.svg || fail "hand.svg is no SVG"
[[ $(grep -c '<title>verdict ' hand.svg) == 2 ]] || fail "hand.svg does not have the two lines in its legend"
bash "$PLOT" --x volts --y amps --output one.png --data one.points - <hand.csv >out || fail "one line exited $?"
[[ $(cat out) == "korvex-plot: wrote one.png (1 line, 3 points)" ]] || fail "one line: '$(cat out)'"
[[ $(head -1 one.points) == "# amps" ]] || fail "one line's legend: $(head -1 one.points)"

# ---- refusals ----------------------------------------------------------------------------

expect_status() {  # status, what, then the arguments
  local want=$1 what=$2 status=0
  shift 2
  bash "$PLOT" "$@" >/dev/null 2>err || status=$?
  ((status == want)) || fail "$what: status $status, expected $want ($(cat err))"
  [[ -s err ]] || fail "$what: nothing on standard error"
}
expect_status 64 "no --y" --x volts hand.csv
expect_status 64 "an unknown option" --x volts --y amps --colour red hand.csv
expect_status 65 "an unknown column" --x volts --y watts hand.csv
grep -qF 'no column "watts"' err || fail "the unknown column is not named: $(cat err)"
head -1 hand.csv >header.csv
expect_status 65 "no point" --x volts --y amps header.csv
expect_status 66 "no such file" --x volts --y amps no-such.csv

# ---- its manual page ----------------------------------------------------------------

MANUAL=$(dirname "$PLOT")/../docs/korvex-plot.1
groff -man -ww -z -Tutf8 "$MANUAL" 2>groff.err || fail "groff exited $? on korvex-plot.1"
[[ ! -s groff.err ]] || fail "groff warns on korvex-plot.1: $(cat groff.err)"
if command -v mandoc >/dev/null; then
  mandoc -Tlint "$MANUAL" >lint 2>&1 || fail "mandoc -Tlint korvex-plot.1: $(cat lint)"
  [[ ! -s lint ]] || fail "mandoc -Tlint korvex-plot.1: $(cat lint)"
fi
grep -qF "\"$("$KORVEX" --version)\"" "$MANUAL" || fail "korvex-plot.1's title line does not give $("$KORVEX" --version)"
# Every option of the script is in the manual page, and the other way round.
script_options=$(grep -oE '^ +--[a-z]+\)' "$PLOT" | tr -d ' )' | grep -v -- --help | sort -u)
manual_options=$(grep -oE '^\.(B|BI|RB) \[? ?\\-\\-[a-z]+' "$MANUAL" | sed 's/.*\\-\\-/--/' | sort -u)
[[ $script_options == "$manual_options" ]] || fail "options of the script:
$script_options
of korvex-plot.1:
$manual_options"

((failures == 0)) || exit 1
echo "korvex-plot: all checks passed"
