#!/usr/bin/env bash
# The manual page, docs/korvex.1: it renders without a warning (groff, and
# mandoc's and man's checks where they are installed), and it says what the
# user guide says and what the program does: the exit statuses and their causes,
# the printer variable, its default file and failure messages, the keys of the
# input line, the example session, every command of `korvex --help` with
# every option and unit of its own --help, its JSON and CSV keys and the
# verdict keys of the sections, and the files that are installed.
# Usage: manual_page.sh KORVEX VERSION (the project's version)
set -euo pipefail

BIN=$(realpath "${1:?usage: $0 path/to/korvex version}")
VERSION=${2:?usage: $0 path/to/korvex version}
SOURCE=$(realpath "$(dirname "${BASH_SOURCE[0]}")/../..")
MANUAL=$SOURCE/docs/korvex.1
GUIDE=$SOURCE/docs/user-guide.md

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
    -e 's/\\f[BIRP]//g' -e 's/\\&//g' -e 's/"//g' -e 's/\\(dq/"/g'
}

# The lines of the manual's section named $1, up to the next section.
manual_section() {
  awk -v name="$1" '/^\.SH / { inside = ($0 == ".SH " name || $0 == ".SH \"" name "\"") ; next } inside' "$MANUAL"
}

# The user guide's lines under the heading $1 ("### The printer"), up to the next heading.
guide_section() {
  awk -v name="$1" '/^#/ { inside = ($0 == name); next } inside' "$GUIDE"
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

# "status<TAB>text" for each row of the user guide's exit-status table.
guide_statuses() {
  guide_section "### Exit statuses" | awk -F'|' '
    $2 ~ /^ *[0-9]+ *$/ { gsub(/ /, "", $2); print $2 "\t" $3 }' | sort -n
}

manual_statuses >"$WORK/manual.statuses"
guide_statuses >"$WORK/guide.statuses"
[[ -s $WORK/guide.statuses ]] || fail "no exit-status table in the user guide"
diff <(cut -f1 "$WORK/manual.statuses") <(cut -f1 "$WORK/guide.statuses") >"$WORK/diff" ||
  fail "the manual's exit statuses (<) and the user guide's (>) differ: $(cat "$WORK/diff")"

# Each status stands for the same thing in both: the words that name its cause.
declare -A causes=(
  [0]="choice 12|Exit to Operating Sys.|--help|--version|command|accepted"
  [1]="printer failure|--print"
  [2]="End of input|korvex: end of input"
  [64]="command-line argument|unknown command or option|missing|--inputs|Try 'korvex --help'"
  [65]="refused by a limit|message on standard error"
  [66]="--inputs|cannot be read|system's reason"
  [70]="internal error"
  [74]="standard output cannot be written|korvex: write error:"
  [129]="SIGHUP"
  [130]="Ctrl-C|SIGINT|*Break*|sweep"
  [143]="SIGTERM"
)
[[ $(cut -f1 "$WORK/guide.statuses" | tr '\n' ' ') == "0 1 2 64 65 66 70 74 129 130 143 " ]] ||
  fail "the statuses documented are $(cut -f1 "$WORK/guide.statuses" | tr '\n' ' '); expected 0 1 2 64 65 66 70 74 129 130 143"
for status in "${!causes[@]}"; do
  IFS='|' read -ra words <<<"${causes[$status]}"
  for word in "${words[@]}"; do
    for doc in manual guide; do
      text=$(awk -F'\t' -v s="$status" '$1 == s { print $2 }' "$WORK/$doc.statuses" | sed 's/\\\*/*/g')
      grep -qiF -- "$word" <<<"$text" || fail "the $doc's status $status ('$text') does not say '$word'"
    done
  done
done

# The printer: the variable, the default file, appending, CR LF, the six
# messages, which are the ones the program has.
manual_printer=$(manual_section PRINTER | roff_text | tr '\n' ' ')
guide_printer=$(guide_section "### The printer" | tr '\n' ' ')
messages=$(sed -n '/^std::string printer_message_for_errno/,/^}/ s/.*return "\(.*\)";/\1/p' \
  "$SOURCE/src/frame/hard_copy.cpp" | sort -u)
[[ $(wc -l <<<"$messages") -eq 6 ]] || fail "the program's printer messages are not six: $messages"
while IFS= read -r phrase; do
  grep -qF -- "$phrase" <<<"$manual_printer" || fail "the manual's PRINTER section does not say '$phrase'"
  grep -qF -- "$phrase" <<<"$guide_printer" || fail "the user guide's printer section does not say '$phrase'"
done < <(printf '%s\n' KORVEX_PRINTER KORVEX.PRN appending "CR LF" "Hit any key to return to system" "status 1" "$messages")
manual_section ENVIRONMENT | grep -qx '\.B KORVEX_PRINTER' || fail "the manual's ENVIRONMENT does not name KORVEX_PRINTER"
grep -qF '"KORVEX_PRINTER"' "$SOURCE/src/frame/hard_copy.cpp" || fail "the program reads no KORVEX_PRINTER"
grep -qF '"KORVEX.PRN"' "$SOURCE/src/frame/hard_copy.cpp" || fail "the program's default printer is not KORVEX.PRN"

# The keys of the input line, with what both say of them.
manual_keys=$(manual_section "THE INPUT LINE" | roff_text | tr '\n' ' ')
guide_keys=$(guide_section "### The input line" | tr '\n' ' ')
for phrase in Backspace Del Left Right Home End Ins Esc Tab Enter Ctrl-C "starts in overwrite mode" \
  "next multiple of 8" "255 characters" "status 130"; do
  grep -qF -- "$phrase" <<<"$manual_keys" || fail "the manual's input line section does not say '$phrase'"
  grep -qF -- "$phrase" <<<"$guide_keys" || fail "the user guide's input line section does not say '$phrase'"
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
((status == 0)) && [[ $(cat "$WORK/out") == "korvex $VERSION" ]] || fail "--version: status $status, '$(cat "$WORK/out")'"
grep -q "^\.TH KORVEX 1 [^ ]* \"korvex $VERSION\"" "$MANUAL" || fail "the manual's title line does not give korvex $VERSION"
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
grep -qF "    $example" "$GUIDE" || fail "the user guide's example is not: $example"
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

# The commands the EXAMPLES show (a line ending in a backslash goes on) run as
# shown, one after the other in one folder, with status 0.
mkdir "$WORK/examples"
manual_section EXAMPLES | roff_text | awk '/\\$/ { sub(/\\$/, ""); line = line $0; next } { print line $0; line = "" }' |
  grep '^korvex ' >"$WORK/example.commands" || fail "the manual's EXAMPLES show no command"
while IFS= read -r example; do
  read -ra words <<<"${example#korvex }"
  output=/dev/null
  if [[ ${#words[@]} -ge 2 && ${words[-2]} == ">" ]]; then
    output=$WORK/examples/${words[-1]}
    unset 'words[-1]' 'words[-1]'
  fi
  status=0
  (cd "$WORK/examples" && env -u KORVEX_PRINTER "$BIN" "${words[@]}" >"$output" 2>"$WORK/err") || status=$?
  ((status == 0)) || fail "the manual's example '$example' exited $status: $(cat "$WORK/err")"
done <"$WORK/example.commands"

# ---- the commands ---------------------------------------------------------------

# The flattened text of the COMMANDS subsection headed ".SS korvex NAME".
command_section() {
  manual_section COMMANDS | awk -v name="korvex $1" '
    /^\.SS / { heading = $0; sub(/^\.SS /, "", heading); gsub(/\\-/, "-", heading); inside = (heading == name); next }
    inside' | roff_text | tr '\n' ' ' | tr -s ' '
}
commands_text=$(manual_section COMMANDS | roff_text | tr '\n' ' ' | tr -s ' ')

# The common options, once for every command.
for phrase in --json --csv --print "--inputs FILE.json" --accepted "--shard K/N" "shortest round-trip" \
  "RFC 4180" "a,b,c" "FROM:TO:STEP" "Ohm's law keeps signed values" "STEP:KEY" "rule of thumb" \
  "capacitance_in_place_pf" "status 66" "status 74"; do
  grep -qF -- "$phrase" <<<"$commands_text" || fail "the manual's COMMANDS section does not say '$phrase'"
done

# One set of inputs per command, for its CSV header: its input and result keys.
declare -A sample=(
  [secondary]="--length 20 --diameter 5 --gauge 24"
  [matching]="--voltage 15000 --transformer neon --current 60"
  [series-gaps]="--voltage 15000"
  [capacitor flat]="--wanted .0075 --length 10 --width 10 --dielectric polyethylene --thickness .0625 --plates 11"
  [capacitor rolled]="--thickness .0625 --length 100 --width 10 --wanted .015"
  [mmc]="--capacitance .04 --peak-volts 11312 --unit-capacitance .15 --unit-voltage 2000 --frequency 200"
  [primary]="--frequency 200 --capacitance .01 --secondary-diameter 6 --conductor-diameter .25 --spacing .25 --clearance .75"
  [rotary-gap break-rate]="--rpm 3600 --electrodes 8"
  [rotary-gap electrode-speed]="--diameter 12 --rpm 3600"
  [inductance solenoid]="--diameter 4 --turns 500 --length 16"
  [inductance spiral]="--radius 5 --width 3 --turns 10"
  [ohms-law voltage]="--current 2 --resistance 50"
  [ohms-law current]="--voltage 120 --resistance .5"
  [ohms-law resistance]="--voltage 120 --current .5"
  [lc-resonance]="--capacitance .005 --inductance 50"
  [wire-chart]=""
  [chart toroid]=""
  [chart sphere]=""
  [chart spark]=""
  [coil]="--length 20 --diameter 5 --gauge 24 --voltage 15000 --transformer neon --current 60 --conductor-diameter .25 --spacing .25 --clearance .5"
)

"$BIN" --help | awk '/^Commands/ { on = 1; next } on && /^$/ { exit } on && /^  [a-z]/ { sub(/^  /, ""); sub(/  .*/, ""); print }' \
  >"$WORK/commands"
[[ -s $WORK/commands ]] || fail "korvex --help lists no commands"
while IFS= read -r name; do
  text=$(command_section "$name")
  [[ -n $text ]] || fail "the manual's COMMANDS section has no '.SS korvex $name'"
  [[ -v sample[$name] ]] || fail "this test has no inputs for 'korvex $name'"
  # Every option of the command's own --help, with its unit; a word option with its words.
  read -ra words <<<"$name"
  "$BIN" "${words[@]}" --help >"$WORK/help" || fail "korvex $name --help exited $?"
  while read -r option type rest; do
    case $option in --json | --csv | --inputs | --schema | --drawing | --tiles | --accepted | --shard | -h,--help) continue ;; esac
    if [[ $type == WORD ]]; then
      grep -qF -- "$option" <<<"$text" || fail "the manual's 'korvex $name' does not name $option"
      choices=$(sed -n 's/.*(\([a-z|]*\)[;)].*/\1/p' <<<"$rest")
      [[ -n $choices ]] || fail "korvex $name --help gives no words for $option"
      for word in ${choices//|/ }; do
        grep -qwF -- "$word" <<<"$text" || fail "the manual's 'korvex $name' does not give $option's word '$word'"
      done
    elif [[ $type =~ ^[A-Z.]+$ ]]; then
      grep -qF -- "$option $type" <<<"$text" || fail "the manual's 'korvex $name' does not give '$option $type'"
    else
      grep -qF -- "$option" <<<"$text" || fail "the manual's 'korvex $name' does not name $option"
    fi
  done < <(grep -E '^  (-h,)?--' "$WORK/help")
  # Every key of its CSV header (the JSON keys but for lists); a whole coil's
  # columns as STEP. prefixes, their keys those of the steps' commands.
  read -ra args <<<"${sample[$name]}"
  "$BIN" "${words[@]}" "${args[@]}" --csv >"$WORK/csv" 2>/dev/null || fail "korvex $name ${sample[$name]} --csv exited $?"
  for key in $(head -1 "$WORK/csv" | tr ',' ' '); do
    [[ $key == verdict || $key == message ]] && continue
    if [[ $key == *.* ]]; then
      grep -qF -- "${key%%.*}." <<<"$text" || fail "the manual's 'korvex $name' does not name the column prefix '${key%%.*}.'"
      grep -qwF -- "${key#*.}" <<<"$commands_text" || fail "the manual's COMMANDS section has no key '${key#*.}' (of $key)"
    else
      grep -qwF -- "$key" <<<"$text" || fail "the manual's 'korvex $name' does not give its key '$key'"
    fi
  done
done <"$WORK/commands"

# Every verdict key a section can give.
verdicts=$(for source in "$SOURCE"/src/*/*_calc.cpp; do
  sed -n '/^std::string_view [a-z_]*_verdict_key(/,/^}/ s/.*return "\([a-z0-9-]\{1,\}\)";.*/\1/p' "$source"
done | sort -u)
[[ $(wc -l <<<"$verdicts") -ge 20 ]] || fail "found only $(wc -l <<<"$verdicts") verdict keys in the sources"
while IFS= read -r key; do
  grep -qwF -- "$key" <<<"$commands_text" || fail "the manual's COMMANDS section does not give the verdict '$key'"
done <<<"$verdicts"

# The files installed, as CMake installs them.
files=$(manual_section FILES | roff_text | tr '\n' ' ')
for path in bin/korvex bin/korvex-plot share/man/man1/korvex.1.gz share/man/man1/korvex-plot.1.gz \
  share/bash-completion/completions/korvex \
  share/doc/korvex/copyright share/doc/korvex/changelog.gz; do
  grep -qF -- "$path" <<<"$files" || fail "the manual's FILES section does not name $path"
done
grep -qF 'bash-completion/completions' "$SOURCE/CMakeLists.txt" || fail "CMake installs no bash completion"

echo "manual page: all checks passed"
