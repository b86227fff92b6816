#!/usr/bin/env bash
# The command references, docs/commands/*.md, show what the program prints:
# inside a fenced block, each line `$ korvex ...` is run (by bash, in a scratch
# folder, with the built program first on PATH), and the lines after it, up to
# the next `$ ` line or the end of the block, must be its standard output, or
# its standard output followed by its standard error (a page shows a refusal's
# message where it matters), line for line, trailing blanks aside. Every page
# shows at least one example, and every command of `korvex --help` has its
# page's example.
# Usage: command_docs.sh KORVEX
set -euo pipefail

BIN=$(realpath "${1:?usage: $0 path/to/korvex}")
SOURCE=$(realpath "$(dirname "${BASH_SOURCE[0]}")/../..")

fail() {
  echo "FAIL: $*" >&2
  exit 1
}

# The pages pipe some examples through jq, sed, tail and cut, as a reader would.
command -v jq >/dev/null || fail "jq is needed (scripts/install-deps.sh installs it)"

WORK=$(mktemp -d)
trap 'rm -rf "$WORK"' EXIT
mkdir "$WORK/bin" "$WORK/run"
ln -s "$BIN" "$WORK/bin/korvex"

# Splits every page into examples: command.N (the line after "$ ") and
# shown.N (the lines the page shows for it); page.N names the page.
for page in "$SOURCE"/docs/commands/*.md; do
  awk -v dir="$WORK" -v page="$(basename "$page")" -v start="$(find "$WORK" -name 'command.*' | wc -l)" '
    function finish() { if (n > start && open) { close(dir "/shown." n); open = 0 } }
    BEGIN { n = start }
    /^```/ { finish(); fenced = !fenced; next }
    fenced && /^\$ korvex( |$)/ {
      finish()
      n++
      printf "%s\n", substr($0, 3) > (dir "/command." n); close(dir "/command." n)
      printf "%s\n", page > (dir "/page." n); close(dir "/page." n)
      printf "" > (dir "/shown." n); open = 1
      next
    }
    fenced && open { print > (dir "/shown." n) }
  ' "$page"
done

examples=$(find "$WORK" -name 'command.*' | wc -l)
((examples > 0)) || fail "no examples in docs/commands"
for page in "$SOURCE"/docs/commands/*.md; do
  grep -qxF "$(basename "$page")" "$WORK"/page.* || fail "$(basename "$page") shows no example"
done

strip() { sed 's/[[:blank:]]*$//' "$1"; }

for ((n = 1; n <= examples; n++)); do
  command=$(cat "$WORK/command.$n")
  page=$(cat "$WORK/page.$n")
  (cd "$WORK/run" && env -u KORVEX_PRINTER PATH="$WORK/bin:$PATH" bash -c "$command" \
    >"$WORK/out.$n" 2>"$WORK/err.$n") || true
  strip "$WORK/shown.$n" >"$WORK/want.$n"
  strip "$WORK/out.$n" >"$WORK/got.$n"
  cat "$WORK/got.$n" <(strip "$WORK/err.$n") >"$WORK/both.$n"
  cmp -s "$WORK/want.$n" "$WORK/got.$n" || cmp -s "$WORK/want.$n" "$WORK/both.$n" ||
    fail "$page: \$ $command: the page (<) and the program (>) differ:
$(diff "$WORK/want.$n" "$WORK/both.$n" | head -40)"
done
echo "docs/commands: $examples examples print what their pages show"

# Every command of `korvex --help` is shown at work on some page.
"$BIN" --help | awk '/^Commands/ { on = 1; next } on && /^$/ { exit } on && /^  [a-z]/ { sub(/^  /, ""); sub(/  .*/, ""); print }' \
  >"$WORK/commands"
[[ $(wc -l <"$WORK/commands") -ge 19 ]] || fail "korvex --help lists $(wc -l <"$WORK/commands") commands"
while IFS= read -r name; do
  grep -qE "^korvex $name( |$)" "$WORK"/command.* || fail "no page of docs/commands shows 'korvex $name'"
done <"$WORK/commands"
echo "docs/commands: every command of korvex --help has its example"
