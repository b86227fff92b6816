#!/usr/bin/env bash
# The bash completion completes commands, calculations, options and the words
# of a word option, from the tables written from the program's description.
set -uo pipefail
KORVEX=$1
here=$(cd "$(dirname "$0")/../.." && pwd)
PATH=$(dirname "$(realpath "$KORVEX")"):$PATH
source "$here/packaging/korvex.bash-completion"
failures=0

complete_words() {  # the words typed so far, the last one being completed
  COMP_WORDS=("korvex" "$@")
  COMP_CWORD=$#
  COMPREPLY=()
  _korvex
  printf '%s\n' "${COMPREPLY[@]}" | sort | tr '\n' ' ' | sed 's/ $//'
}

expect() {  # expected, then the words
  local expected=$1
  shift
  local got
  got=$(complete_words "$@")
  if [[ $got != "$expected" ]]; then
    echo "FAIL: korvex $* -> '$got', expected '$expected'"
    failures=$((failures + 1))
  fi
}

expect "secondary" sec
expect "--diameter" secondary --dia
expect "--gauge" secondary --length 20 --g
expect "" secondary --length ""
# Every command the program lists is offered at the first word.
for name in $(korvex --help | sed -n 's/^  \([a-z][a-z-]*\)[ ].*/\1/p' | sort -u); do
  [[ " $(complete_words "") " == *" $name "* ]] || { echo "FAIL: $name not offered"; failures=$((failures + 1)); }
done
if korvex --help | grep -q '^  rotary-gap break-rate'; then
  expect "break-rate" rotary-gap br
  expect "--electrodes" rotary-gap break-rate --el
fi
if korvex --help | grep -q '^  matching'; then
  expect "neon pole" matching --transformer ""
fi
# The first word is a command's, never the second word of a two-word command.
for word in voltage toroid flat; do
  [[ " $(complete_words "") " != *" $word "* ]] || { echo "FAIL: $word offered as a command"; failures=$((failures + 1)); }
done
expect "a4 letter" secondary --drawing coil.svg --tiles ""
expect "" coil --spacing ""
expect "--toroid-major --toroid-minor" secondary --model field --toroid-m
expect "mica mylar" capacitor flat --dielectric m
expect "--electrodes" rotary-gap break-rate --rpm 3600 --e
((failures == 0)) && echo "bash completion: all cases pass"
exit $((failures > 0))
