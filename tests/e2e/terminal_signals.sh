#!/usr/bin/env bash
# The stops of full-screen mode in a real terminal: Ctrl-C (and SIGINT from
# outside) at a question shows "*Break*" at the cursor and waits for a key,
# then ends with status 130 and "*Break*" once more on standard error; SIGTERM
# and SIGHUP at a question end it with 143 and 129, and during the break's
# wait for a key with the break's 130. Every way out leaves the terminal's
# modes as they were. A terminal that goes away is the end of input (status
# 2). Usage: terminal_signals.sh KORVEX
set -euo pipefail

# shellcheck source=terminal_session.sh
source "$(dirname "${BASH_SOURCE[0]}")/terminal_session.sh"

# Types a few characters so that the stop comes in the middle of a line.
start_at_question() {
  start_program tmux-256color
  keys 34
  wait_until "34 echoed" 10 row_is 22 "? 34"
}

# `how` is the key that breaks ("C-c") or "SIGINT" for a signal from outside;
# `move` is a key sent before it, which leaves the cursor at `cursor`, and
# `row` is row 22 after the break.
check_break() {
  local how=$1 move=$2 cursor=$3 row=$4
  start_at_question
  if [[ -n $move ]]; then
    keys "$move"
    wait_until "the cursor moved" 10 cursor_at "$cursor"
  fi
  if [[ $how == SIGINT ]]; then
    kill -INT "$(cat "$RUN/pid")"
  else
    keys "$how"
  fi
  wait_until "the stop sequence" 10 screen_has "Hit any key to return to system"
  # The break is reported where the cursor was.
  row_is 22 "$row" || fail "row 22 is '$(screen_row 22)'"
  [[ ! -e $RUN/status ]] || fail "ended before a key was hit"
  # The wait empties the keyboard buffer after a short pause, so a key sent
  # too early is dropped: the key comes once the program waits for it.
  hit_a_key
  expect_exit 130
  # The report outlasts the full screen.
  [[ $(cat "$RUN/stderr") == "*Break*" ]] || fail "standard error: $(cat "$RUN/stderr")"
}

check_signal() {
  start_at_question
  kill "-$1" "$(cat "$RUN/pid")"
  expect_exit "$2"
  [[ ! -s $RUN/stderr ]] || fail "standard error: $(cat "$RUN/stderr")"
}

# A terminating signal while the stop sequence of a break waits for its key
# ends the program at once, with the break's status.
check_signal_during_stop() {
  start_at_question
  keys C-c
  wait_until "the stop sequence" 10 screen_has "Hit any key to return to system"
  kill "-$1" "$(cat "$RUN/pid")"
  expect_exit 130
  [[ $(cat "$RUN/stderr") == "*Break*" ]] || fail "standard error: $(cat "$RUN/stderr")"
}

# The terminal closes under the program. The wrapper shell, the session
# leader, ignores the hang-up signal, so the program sees only its input end.
check_hangup() {
  start_program tmux-256color "trap '' HUP"
  t kill-session -t "$SESSION"
  wait_until "the program to end" 10 test -s "$RUN/status"
  [[ $(cat "$RUN/status") == 2 ]] || fail "exit status $(cat "$RUN/status"), expected 2"
  [[ $(cat "$RUN/stderr") == "korvex: end of input" ]] || fail "standard error: $(cat "$RUN/stderr")"
}

e2e_setup "$@"
check_break C-c "" "" "? 34*Break*"
check_break SIGINT "" "" "? 34*Break*"
# With the cursor moved back into the line, the report is written from there.
check_break C-c Left "4,22" "? 3*Break*"
check_break SIGINT Home "3,22" "? *Break*"
check_signal TERM 143
check_signal HUP 129
check_signal_during_stop TERM
check_signal_during_stop HUP
check_hangup
echo "terminal signals: all checks passed"
