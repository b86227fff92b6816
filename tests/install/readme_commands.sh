#!/usr/bin/env bash
# The README's worked commands are what the program prints. Under "## Commands"
# (down to the next "## " heading) each indented line `    $ korvex ...` is
# an example: it is run as a reader's shell runs it (bash, with pipefail), in
# the README's order in one scratch folder (so a file one example writes is
# there for the next), with the built program first on PATH. It must end with
# status 0 and write nothing to standard error (an example that shows a
# refusal redirects it), and its standard output must be exactly the fenced
# block that follows the line, trailing blanks aside; an example with no
# block after it must print nothing. Every command of `korvex --help` has its
# example.
# Usage: readme_commands.sh KORVEX
set -euo pipefail

BIN=$(realpath "${1:?usage: $0 path/to/korvex}")
SOURCE=$(realpath "$(dirname "${BASH_SOURCE[0]}")/../..")
README=$SOURCE/README.md

fail() {
  echo "FAIL: $*" >&2
  exit 1
}

WORK=$(mktemp -d)
trap 'rm -rf "$WORK"' EXIT
mkdir "$WORK/bin" "$WORK/run"
ln -s "$BIN" "$WORK/bin/korvex"

# Splits the section into command.N (the line after "$ ") and shown.N (the
# fenced block after it, empty when none follows).
awk -v dir="$WORK" '
  /^## / { inside = ($0 == "## Commands"); next }
  !inside { next }
  fenced && /^```/ { fenced = 0; close(dir "/shown." n); next }
  fenced { print > (dir "/shown." n); next }
  /^    \$ / {
    n++
    printf "%s\n", substr($0, 7) > (dir "/command." n); close(dir "/command." n)
    printf "" > (dir "/shown." n); close(dir "/shown." n)
    waiting = 1
    next
  }
  waiting && /^```/ { fenced = 1; waiting = 0; next }
  waiting && /^$/ { next }
  { waiting = 0 }
' "$README"

examples=$(find "$WORK" -name 'command.*' | wc -l)
((examples > 0)) || fail "the README's Commands section shows no example"

for ((n = 1; n <= examples; n++)); do
  command=$(cat "$WORK/command.$n")
  [[ $command == "korvex "* ]] || fail "example $n does not start with korvex: $command"
  status=0
  (cd "$WORK/run" && env -u KORVEX_PRINTER PATH="$WORK/bin:$PATH" bash -o pipefail -c "$command" \
    >"$WORK/out.$n" 2>"$WORK/err.$n") || status=$?
  ((status == 0)) || fail "\$ $command: status $status: $(cat "$WORK/err.$n")"
  [[ ! -s $WORK/err.$n ]] || fail "\$ $command: wrote to standard error: $(cat "$WORK/err.$n")"
  sed 's/[[:blank:]]*$//' "$WORK/out.$n" >"$WORK/got.$n"
  sed 's/[[:blank:]]*$//' "$WORK/shown.$n" >"$WORK/want.$n"
  cmp -s "$WORK/want.$n" "$WORK/got.$n" || fail "\$ $command: the README (<) and the program (>) differ:
$(diff "$WORK/want.$n" "$WORK/got.$n" | head -40)"
done
echo "README: $examples worked commands print what the README shows"

# Every command the program lists has its worked example.
"$BIN" --help | awk '/^Commands/ { on = 1; next } on && /^$/ { exit } on && /^  [a-z]/ { sub(/^  /, ""); sub(/  .*/, ""); print }' \
  >"$WORK/commands"
[[ -s $WORK/commands ]] || fail "korvex --help lists no commands"
while IFS= read -r name; do
  grep -qE "^korvex $name( |$)" "$WORK"/command.* || fail "the README has no worked example of 'korvex $name'"
done <"$WORK/commands"
echo "README: each of the $(wc -l <"$WORK/commands") commands of korvex --help has its example"
