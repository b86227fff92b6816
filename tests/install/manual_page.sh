#!/usr/bin/env bash
# The manual page, docs/korvex.1: it renders without a warning (groff, and
# mandoc's and man's checks where they are installed), and it says what the
# README says and what the program does: the exit statuses and their causes,
# the printer variable, its default file and failure messages, the keys of the
# input line and the example session.
# Usage: manual_page.sh KORVEX
set -euo pipefail

BIN=$(realpath "${1:?usage: $0 path/to/korvex}")
SOURCE=$(realpath "$(dirname "${BASH_SOURCE[0]}")/../..")
MANUAL=$SOURCE/docs/korvex.1
README=$SOURCE/README.md

fail() {
  echo "FAIL: $*" >&2
  exit 1
}

WORK=$(mktemp -d)
trap 'rm -rf "$WORK"' EXIT

# ---- it renders --------------------------------------------------------------

command -v groff >/dev/null || fail "groff is needed (package groff-base; scripts/install-deps.sh installs it)"
groff -man -ww -z -Tutf8 "$MANUAL" 2>"$WORK/groff.err" || fail "groff exited $?: $(cat "$WORK/groff.err")"
[[ ! -s $WORK/groff.err ]] || fail "groff warns: $(cat "$WORK/groff.err")"
if command -v mandoc >/dev/null; then
  mandoc -Tlint "$MANUAL" >"$WORK/lint" 2>&1 || fail "mandoc -Tlint: $(cat "$WORK/lint")"
  [[ ! -s $WORK/lint ]] || fail "mandoc -Tlint: $(cat "$WORK/lint")"
else
  echo "mandoc is not installed: its lint is left out"
fi
if command -v man >/dev/null; then
  MANWIDTH=80 man --warnings -l "$MANUAL" >"$WORK/man.txt" 2>"$WORK/man.err" || fail "man -l exited $?"
  [[ ! -s $WORK/man.err ]] || fail "man -l warns: $(cat "$WORK/man.err")"
  grep -q '^EXIT STATUS' "$WORK/man.txt" || fail "no EXIT STATUS section in the rendered page"
fi

# ---- the two texts, entry by entry ---------------------------------------------

# Flattens roff source to its words: no requests' names, no escapes for dashes
# and quotes, no font changes.
roff_text() {
  sed -e 's/^\.[A-Z][A-Z]* *//' -e 's/\\-/-/g' -e 's/\\(aq/'"'"'/g' -e 's/\\\[rs\]/\\/g' \
    -e 's/\\f[BIRP]//g' -e 's/"//g'
}

# The lines of the manual's section named $1, up to the next section.
manual_section() {
  awk -v name="$1" '/^\.SH / { inside = ($0 == ".SH " name || $0 == ".SH \"" name "\"") ; next } inside' "$MANUAL"
}

# The README's lines under the heading $1 ("### The printer"), up to the next heading.
readme_section() {
  awk -v name="$1" '/^#/ { inside = ($0 == name); next } inside' "$README"
}

# "status<TAB>text" for each entry of the manual's EXIT STATUS list.
manual_statuses() {
  manual_section "EXIT STATUS" | roff_text | awk '
    /^\.TP/ { next }
    /^[0-9]+$/ { if (status != "") print status "\t" text; status = $0; text = ""; next }
    { text = text " " $0 }
    END { if (status != "") print status "\t" text }' | sort -n
}
manual_section "EXIT STATUS" | grep -q '^\.TP' || fail "the manual lists no exit status"
# The tags are plain .TP paragraphs whose tag line is ".B number".
manual_section "EXIT STATUS" | awk 'prev == ".TP" && $0 !~ /^\.B [0-9]+$/ { bad = 1 } { prev = $0 } END { exit bad }' ||
  fail "an exit status tag of the manual is not '.B number'"

# "status<TAB>text" for each row of the README's exit-status table.
readme_statuses() {
  readme_section "### Exit statuses" | awk -F'|' '
    $2 ~ /^ *[0-9]+ *$/ { gsub(/ /, "", $2); print $2 "\t" $3 }' | sort -n
}

manual_statuses >"$WORK/manual.statuses"
readme_statuses >"$WORK/readme.statuses"
[[ -s $WORK/readme.statuses ]] || fail "no exit-status table in the README"
diff <(cut -f1 "$WORK/manual.statuses") <(cut -f1 "$WORK/readme.statuses") >"$WORK/diff" ||
  fail "the manual's exit statuses (<) and the README's (>) differ: $(cat "$WORK/diff")"

# Each status stands for the same thing in both: the words that name its cause.
declare -A causes=(
  [0]="choice 12|Exit to Operating Sys.|--help|--version"
  [1]="printer failure"
  [2]="End of input|korvex: end of input"
  [64]="command-line argument|usage text"
  [70]="internal error"
  [129]="SIGHUP"
  [130]="Ctrl-C|SIGINT|*Break*"
  [143]="SIGTERM"
)
[[ $(cut -f1 "$WORK/readme.statuses" | tr '\n' ' ') == "0 1 2 64 70 129 130 143 " ]] ||
  fail "the statuses documented are $(cut -f1 "$WORK/readme.statuses" | tr '\n' ' '); expected 0 1 2 64 70 129 130 143"
for status in "${!causes[@]}"; do
  IFS='|' read -ra words <<<"${causes[$status]}"
  for word in "${words[@]}"; do
    for doc in manual readme; do
      text=$(awk -F'\t' -v s="$status" '$1 == s { print $2 }' "$WORK/$doc.statuses" | sed 's/\\\*/*/g')
      grep -qiF -- "$word" <<<"$text" || fail "the $doc's status $status ('$text') does not say '$word'"
    done
  done
done

# The printer: the variable, the default file, appending, CR LF, the six
# messages, which are the ones the program has.
manual_printer=$(manual_section PRINTER | roff_text | tr '\n' ' ')
readme_printer=$(readme_section "### The printer" | tr '\n' ' ')
messages=$(sed -n '/^std::string printer_message_for_errno/,/^}/ s/.*return "\(.*\)";/\1/p' \
  "$SOURCE/src/frame/hard_copy.cpp" | sort -u)
[[ $(wc -l <<<"$messages") -eq 6 ]] || fail "the program's printer messages are not six: $messages"
while IFS= read -r phrase; do
  grep -qF -- "$phrase" <<<"$manual_printer" || fail "the manual's PRINTER section does not say '$phrase'"
  grep -qF -- "$phrase" <<<"$readme_printer" || fail "the README's printer section does not say '$phrase'"
done < <(printf '%s\n' KORVEX_PRINTER KORVEX.PRN appending "CR LF" "Hit any key to return to system" "status 1" "$messages")
manual_section ENVIRONMENT | grep -qx '\.B KORVEX_PRINTER' || fail "the manual's ENVIRONMENT does not name KORVEX_PRINTER"
grep -qF '"KORVEX_PRINTER"' "$SOURCE/src/frame/hard_copy.cpp" || fail "the program reads no KORVEX_PRINTER"
grep -qF '"KORVEX.PRN"' "$SOURCE/src/frame/hard_copy.cpp" || fail "the program's default printer is not KORVEX.PRN"

# The keys of the input line, with what both say of them.
manual_keys=$(manual_section "THE INPUT LINE" | roff_text | tr '\n' ' ')
readme_keys=$(readme_section "### The input line" | tr '\n' ' ')
for phrase in Backspace Del Left Right Home End Ins Esc Tab Enter Ctrl-C "starts in overwrite mode" \
  "next multiple of 8" "255 characters" "status 130"; do
  grep -qF -- "$phrase" <<<"$manual_keys" || fail "the manual's input line section does not say '$phrase'"
  grep -qF -- "$phrase" <<<"$readme_keys" || fail "the README's input line section does not say '$phrase'"
done

# ---- what the program does -----------------------------------------------------

run() {
  # run INPUT ARGS...: status, standard output and error of one stream-mode run.
  local input=$1
  shift
  status=0
  (cd "$WORK" && printf '%b' "$input" | env -u KORVEX_PRINTER "$BIN" "$@" >"$WORK/out" 2>"$WORK/err") || status=$?
}

run "" --version
((status == 0)) && [[ $(cat "$WORK/out") == "korvex 2.01" ]] || fail "--version: status $status, '$(cat "$WORK/out")'"
grep -qF '"korvex 2.01"' "$MANUAL" || fail "the manual's title line does not give korvex 2.01"
run "" --help
((status == 0)) && grep -q '^Usage: korvex' "$WORK/out" || fail "--help: status $status"
run "" --bogus
((status == 64)) && grep -qxF "korvex: unknown option '--bogus'" "$WORK/err" && [[ ! -s $WORK/out ]] ||
  fail "a bad argument: status $status, standard error '$(cat "$WORK/err")'"
run ""
((status == 2)) && [[ $(cat "$WORK/err") == "korvex: end of input" ]] ||
  fail "end of input: status $status, standard error '$(cat "$WORK/err")'"

# The example session is the same in both texts, and does what the manual shows.
example="printf '1\\n20\\n5\\n24\\nn\\nn\\n12\\n' | korvex"
manual_section EXAMPLES | roff_text | grep -qxF "$example" || fail "the manual's example is not: $example"
grep -qF "    $example" "$README" || fail "the README's example is not: $example"
run '1\n20\n5\n24\nn\nn\n12\n'
((status == 0)) || fail "the example exited $status: $(cat "$WORK/err")"
shown=$(manual_section EXAMPLES | awk '/^The report on standard output begins:/ { on = 1; next } on && /^\.fi/ { exit } on && !/^\./')
[[ $(wc -l <<<"$shown") -ge 3 ]] || fail "the manual shows no report of its example"
# The screen is cleared (a form feed) before the report.
tr -d '\f' <"$WORK/out" >"$WORK/out.text"
while IFS= read -r line; do
  grep -qxF -- "$line" "$WORK/out.text" || fail "the example's output has no line '$line'"
done <<<"$shown"
# In that order, one after the other.
grep -A$(($(wc -l <<<"$shown") - 1)) -xF -- "$(head -1 <<<"$shown")" "$WORK/out.text" | head -"$(wc -l <<<"$shown")" |
  diff - <(cat <<<"$shown") >/dev/null || fail "the example's report lines are not in the manual's order"

echo "manual page: all checks passed"
