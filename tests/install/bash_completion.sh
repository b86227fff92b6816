#!/usr/bin/env bash
# The bash completion completes commands, calculations, options and the words
# of a word option, from the program's own help texts.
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
((failures == 0)) && echo "bash completion: all cases pass"
exit $((failures > 0))
