#!/usr/bin/env bash
# The user guide's worked sessions are what the program prints: each
# `printf '...' | korvex` line under "### Worked sessions" is run in stream
# mode, must end with status 0 and nothing on standard error, and the report
# shown in the fenced block after it must stand in the output as it is, line
# for line (trailing blanks aside). Each design section of the main menu
# (choices 1 to 5 and 8) has its session.
# Usage: worked_sessions.sh KORVEX
set -euo pipefail

BIN=$(realpath "${1:?usage: $0 path/to/korvex}")
SOURCE=$(realpath "$(dirname "${BASH_SOURCE[0]}")/../..")
GUIDE=$SOURCE/docs/user-guide.md

fail() {
  echo "FAIL: $*" >&2
  exit 1
}

WORK=$(mktemp -d)
trap 'rm -rf "$WORK"' EXIT

# Splits the section into session files: input.N (the printf argument) and
# report.N (the fenced block after it).
awk -v dir="$WORK" '
  /^#/ { inside = ($0 == "### Worked sessions"); next }
  !inside { next }
  /^    printf \047.*\047 \| korvex$/ {
    n++
    line = $0
    sub(/^    printf \047/, "", line)
    sub(/\047 \| korvex$/, "", line)
    printf "%s", line > (dir "/input." n)
    close(dir "/input." n)
    want_block = 1
    next
  }
  /^```/ {
    if (in_block) { in_block = 0; want_block = 0; close(dir "/report." n); next }
    if (want_block) { in_block = 1; printf "" > (dir "/report." n); next }
  }
  in_block { print > (dir "/report." n) }
' "$GUIDE"

sessions=$(find "$WORK" -name 'input.*' | wc -l)
((sessions > 0)) || fail "no worked sessions in the user guide"

# The design sections each need one, named by the choice its input starts with.
declare -A covered=()
for ((n = 1; n <= sessions; n++)); do
  [[ -s $WORK/report.$n ]] || fail "session $n ($(cat "$WORK/input.$n")) shows no report"
  input=$(cat "$WORK/input.$n")
  covered[${input%%\\n*}]=1

  status=0
  # The guide's input is a printf format, as a reader would run it.
  (cd "$WORK" && printf "$input" | env -u KORVEX_PRINTER "$BIN" >"$WORK/out.$n" 2>"$WORK/err.$n") || status=$?
  ((status == 0)) || fail "session $n ($input) exited $status: $(cat "$WORK/err.$n")"
  [[ ! -s $WORK/err.$n ]] || fail "session $n ($input) wrote to standard error: $(cat "$WORK/err.$n")"

  # Form feeds (screen clears) and trailing blanks are not shown in the guide.
  tr -d '\f' <"$WORK/out.$n" | sed 's/ *$//' >"$WORK/got.$n"
  sed 's/ *$//' "$WORK/report.$n" >"$WORK/want.$n"
  ((($(wc -l <"$WORK/want.$n")) >= 2)) || fail "session $n ($input) shows fewer than 2 report lines"
  awk -v want="$WORK/want.$n" '
    BEGIN { while ((getline line < want) > 0) expected[m++] = line }
    { got[n++] = $0 }
    END {
      for (i = 0; i + m <= n; i++) {
        for (k = 0; k < m && got[i + k] == expected[k]; k++) {}
        if (k == m) exit 0
      }
      exit 1
    }' "$WORK/got.$n" ||
    fail "session $n ($input): the guide's report is not in the output:
$(diff "$WORK/want.$n" "$WORK/got.$n" | head -40)"
  echo "session $n (choice ${input%%\\n*}): $(wc -l <"$WORK/want.$n") report lines as shown"
done

for choice in 1 2 3 4 5 8; do
  [[ -v covered[$choice] ]] || fail "no worked session for main-menu choice $choice"
done
echo "worked sessions: all checks passed"
