#!/usr/bin/env bash
# Writes the JSON Schema of every command's --json output, as the program
# prints it with --schema, into DIR as NAME.schema.json ("chart toroid" as
# chart-toroid.schema.json).
# Usage: make-schemas.sh KORVEX DIR
set -euo pipefail
korvex=$1
dir=$2
rm -rf "$dir"
mkdir -p "$dir"
"$korvex" --help | sed -n 's/^  \([a-z][a-z-]*\( [a-z][a-z-]*\)\?\)  .*/\1/p' | while read -r command; do
  # shellcheck disable=SC2086 # a two-word command is two words
  "$korvex" $command --schema >"$dir/${command// /-}.schema.json"
done
# The field model's objects, which --model field gives the two commands.
"$korvex" secondary --model field --schema >"$dir/secondary-field.schema.json"
"$korvex" coil --model field --schema >"$dir/coil-field.schema.json"
