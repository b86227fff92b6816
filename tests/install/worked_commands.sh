#!/usr/bin/env bash
# The worked commands of the README and the user guide are what the program
# prints. In the README's "## A first whole coil" and the user guide's
# "## Commands", "## Sweeps" and "## Drawings" (each down to the next "## " heading), each
# indented line `    $ ...` is an example: it is run as a reader's shell
# runs it (bash, with pipefail), in the page's order in one scratch folder per
# page (so a file one example writes is there for the next), with the built
# program first on PATH. It must end with status 0 and write nothing to
# standard error (an example that shows a refusal redirects it), and its
# standard output must be exactly the fenced block that follows the line,
# trailing blanks aside; an example with no block after it must print
# nothing. Every command of `korvex --help` is shown at work here or on its
# page of docs/commands.
# Usage: worked_commands.sh KORVEX
set -euo pipefail

BIN=$(realpath "${1:?usage: $0 path/to/korvex}")
SOURCE=$(realpath "$(dirname "${BASH_SOURCE[0]}")/../..")

fail() {
  echo "FAIL: $*" >&2
  exit 1
}

WORK=$(mktemp -d)
trap 'rm -rf "$WORK"' EXIT
mkdir "$WORK/bin"
ln -s "$BIN" "$WORK/bin/korvex"

# Splits the sections named after the file into command.N (the line after
# "$ "), shown.N (the fenced block after it, empty when none follows) and
# page.N (the file it came from); N counts on from the examples found so far.
extract() {
  local page=$1
  shift
  local sections
  sections=$(printf '%s\n' "$@")
  awk -v dir="$WORK" -v page="$page" -v sections="$sections" -v start="$(find "$WORK" -name 'command.*' | wc -l)" '
    BEGIN { n = start; split(sections, names, "\n"); for (i in names) wanted[names[i]] = 1 }
    /^## / { inside = ($0 in wanted); next }
    !inside { next }
    fenced && /^```/ { fenced = 0; close(dir "/shown." n); next }
    fenced { print > (dir "/shown." n); next }
    /^    \$ / {
      n++
      printf "%s\n", substr($0, 7) > (dir "/command." n); close(dir "/command." n)
      printf "" > (dir "/shown." n); close(dir "/shown." n)
      printf "%s\n", page > (dir "/page." n); close(dir "/page." n)
      waiting = 1
      next
    }
    waiting && /^```/ { fenced = 1; waiting = 0; next }
    waiting && /^$/ { next }
    { waiting = 0 }
  ' "$SOURCE/$page"
}
extract README.md "## A first whole coil"
readme_examples=$(find "$WORK" -name 'command.*' | wc -l)
((readme_examples > 0)) || fail "the README's first whole coil shows no example"
extract docs/user-guide.md "## Commands" "## Sweeps" "## Drawings"
examples=$(find "$WORK" -name 'command.*' | wc -l)
((examples > readme_examples)) || fail "the user guide's Commands, Sweeps and Drawings show no example"

for ((n = 1; n <= examples; n++)); do
  command=$(cat "$WORK/command.$n")
  page=$(cat "$WORK/page.$n")
  run=$WORK/run/$page
  mkdir -p "$run"
  status=0
  (cd "$run" && env -u KORVEX_PRINTER PATH="$WORK/bin:$PATH" bash -o pipefail -c "$command" \
    >"$WORK/out.$n" 2>"$WORK/err.$n") || status=$?
  ((status == 0)) || fail "$page: \$ $command: status $status: $(cat "$WORK/err.$n")"
  [[ ! -s $WORK/err.$n ]] || fail "$page: \$ $command: wrote to standard error: $(cat "$WORK/err.$n")"
  sed 's/[[:blank:]]*$//' "$WORK/out.$n" >"$WORK/got.$n"
  sed 's/[[:blank:]]*$//' "$WORK/shown.$n" >"$WORK/want.$n"
  cmp -s "$WORK/want.$n" "$WORK/got.$n" || fail "$page: \$ $command: the page (<) and the program (>) differ:
$(diff "$WORK/want.$n" "$WORK/got.$n" | head -40)"
done
echo "README and user guide: $examples worked commands print what they show"

# Every command the program lists is shown at work, here or on its page.
"$BIN" --help | awk '/^Commands/ { on = 1; next } on && /^$/ { exit } on && /^  [a-z]/ { sub(/^  /, ""); sub(/  .*/, ""); print }' \
  >"$WORK/commands"
[[ -s $WORK/commands ]] || fail "korvex --help lists no commands"
cat "$WORK"/command.* >"$WORK/all-examples"
sed -n 's/^\$ \(korvex .*\)/\1/p' "$SOURCE"/docs/commands/*.md >>"$WORK/all-examples"
while IFS= read -r name; do
  grep -qE "(^|[|;&{'] *)korvex $name( |$)" "$WORK/all-examples" ||
    fail "neither the README, the user guide nor docs/commands shows 'korvex $name' at work"
done <"$WORK/commands"
echo "worked commands: each of the $(wc -l <"$WORK/commands") commands of korvex --help is shown at work"
