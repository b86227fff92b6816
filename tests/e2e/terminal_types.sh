#!/usr/bin/env bash
# KORVEX in ordinary terminals, as a person meets it (a private tmux server):
# an 80 x 24 window shows the whole console; TERM=dumb and a terminal type
# with no description fall back to stream mode with one line on standard
# error, and the answers typed there are not echoed twice; with TERM=vt100 in
# a terminal that sends xterm's keys the editing keys, the number pad and
# unknown keys do what they should; Ctrl-C while the terminal is too small;
# and a stop's report still on the terminal after the program has ended.
# Usage: terminal_types.sh KORVEX
set -euo pipefail

# shellcheck source=terminal_session.sh
source "$(dirname "${BASH_SOURCE[0]}")/terminal_session.sh"

# The number of screen rows that are exactly `text`.
rows_equal() { t capture-pane -p -t "$SESSION" | grep -cxF -- "$1" || true; }

# Stream mode on the terminal: the stderr line, the menu as plain rows, and
# each answer shown once, as the terminal echoed it.
check_stream_fallback() {
  local type=$1 message=$2
  launch_program "$type"
  wait_until "the main menu" 10 screen_has "Exit to Operating Sys. - 12"
  wait_until "the question" 10 screen_has "?"
  [[ $(cat "$RUN/stderr") == "$message" ]] || fail "standard error: '$(cat "$RUN/stderr")'"
  # Nothing of the full screen: no escape sequence reached the terminal.
  t capture-pane -p -e -t "$SESSION" | grep -q $'\e' && fail "escape sequences on a $type terminal"
  # 13 is no choice: the menu comes again.
  keys 13 Enter
  wait_until "the menu again" 10 [ "$(rows_equal "? 13")" -eq 1 ]
  wait_until "the question again" 10 [ "$(t capture-pane -p -t "$SESSION" | grep -c 'Exit to Operating Sys. - 12')" -eq 2 ]
  [[ $(rows_equal "13") == 0 ]] || fail "the answer 13 was echoed again"
  keys 12 Enter
  expect_status 0
  [[ $(rows_equal "? 12") == 1 ]] || fail "'? 12' not shown once"
  [[ $(rows_equal "12") == 0 ]] || fail "the answer 12 was echoed again"
}

# Ctrl-C at a question in stream mode on a terminal: "*Break*", the prompt,
# and then the program waits for the key (a line, as the terminal is in its
# ordinary mode there) before it ends.
check_stream_break() {
  launch_program dumb
  wait_until "the question" 10 screen_has "?"
  keys 7 C-c
  wait_until "the stop prompt" 10 screen_has "Hit any key to return to system"
  screen_has "*Break*" || fail "no *Break* before the prompt"
  local pid
  pid=$(cat "$RUN/pid")
  kill -0 "$pid" 2>/dev/null && [[ ! -e $RUN/status ]] || fail "ended without waiting for the key"
  keys k Enter
  expect_status 130
}

# TERM=vt100 in tmux, which sends xterm's keys (Home ESC [ 1 ~, End ESC [ 4 ~,
# Del ESC [ 3 ~, F5 ESC [ 15 ~) and, in application mode, the number pad as
# ESC O p to ESC O y, ESC O n and ESC O M. No alternate screen there.
check_vt100_keys() {
  start_program vt100
  # The keypad is in application mode while the program runs (smkx reached
  # the terminal with the start-up), and back in its normal mode after it.
  [[ $(t display-message -p -t "$SESSION" '#{keypad_flag}#{keypad_cursor_flag}') == 11 ]] ||
    fail "the keypad is not in application mode"
  keys abc
  wait_until "abc echoed" 10 row_is 22 "? abc"
  # Alt with an arrow as PuTTY sends it, an Esc straight before the arrow's
  # sequence, is a key of no use: it does not erase the line.
  t send-keys -t "$SESSION" -H 1b 1b 5b 41
  keys d
  wait_until "d after Alt-Up" 10 row_is 22 "? abcd"
  keys Escape
  wait_until "Esc to erase the line" 10 row_is 22 "?"
  keys x2
  wait_until "x2 echoed" 10 row_is 22 "? x2"
  keys Home
  wait_until "Home" 10 cursor_at "3,22"
  keys DC
  wait_until "Del" 10 row_is 22 "? 2"
  # Keys the input line has no use for change nothing, and leave no text.
  keys F5 M-x PPage Up C-Right
  wait_until "the keys to be read" 10 waits_for_a_key
  row_is 22 "? 2" || fail "F5, Alt-x, PgUp, Up or Ctrl-Right left '$(screen_row 22)'"
  cursor_at "3,22" || fail "the cursor moved"
  keys End
  wait_until "End" 10 cursor_at "4,22"
  keys Home IC KP1
  wait_until "the number pad's 1 inserted" 10 row_is 22 "? 12"
  keys End BSpace KP.
  wait_until "the number pad's point" 10 row_is 22 "? 1."
  keys BSpace KP2
  wait_until "the number pad's 2" 10 row_is 22 "? 12"
  # The number pad's Enter accepts 12: the exit.
  keys KPEnter
  expect_status 0
  [[ ! -s $RUN/stderr ]] || fail "standard error: $(cat "$RUN/stderr")"
  [[ $(t display-message -p -t "$SESSION" '#{keypad_flag}#{keypad_cursor_flag}') == 00 ]] ||
    fail "the keypad was left in application mode"
}

# An 80 x 24 window shows the console: the menu, the input line, the long line
# scrolling at row 24, the stop sequence at the bottom. Row 25 is never drawn.
check_24_rows() {
  start_program tmux-256color "" 24
  window_is 80x24 || fail "the window is not 80 x 24"
  check_banner 0
  screen_has "KORVEX needs" && fail "an 80 x 24 window is refused"
  keys x Enter
  wait_until "Redo from start" 10 row_is 23 "Redo from start"
  wait_until "the question on row 24" 10 cursor_at "3,24"
  keys "y z" Enter
  # At row 24 the screen scrolls: the refusal and the new question.
  wait_until "the scrolled refusal" 10 row_is 22 "? y z"
  row_is 23 "Redo from start" || fail "row 23 is '$(screen_row 23)'"
  row_is 24 "?" || fail "row 24 is '$(screen_row 24)'"
  wait_until "the cursor at the bottom" 10 cursor_at "3,24"
  keys "$(printf 'b%.0s' {1..100})"
  wait_until "the long line to wrap" 10 row_is 24 "$(printf 'b%.0s' {1..22})"
  row_is 23 "? $(printf 'b%.0s' {1..78})" || fail "row 23 is '$(screen_row 23)'"
  # The break at the line's start: written over the typed text there, and
  # the stop sequence scrolls up from the bottom row.
  keys Home
  wait_until "Home" 10 cursor_at "3,23"
  keys C-c
  wait_until "the stop sequence" 10 row_is 24 "Hit any key to return to system"
  row_is 22 "? *Break*$(printf 'b%.0s' {1..71})" || fail "row 22 is '$(screen_row 22)'"
  hit_a_key
  expect_exit 130
}

# The size limit: one row or one column less is too small; 80 x 24 is enough.
check_least_size() {
  start_program tmux-256color
  local size
  for size in "80 23" "79 24"; do
    # shellcheck disable=SC2086
    set -- $size
    t resize-window -t "$SESSION" -x "$1" -y "$2"
    wait_until "the notice at $1 x $2" 10 screen_has "KORVEX needs a terminal of at least 80 x 24"
    t resize-window -t "$SESSION" -x 80 -y 24
    wait_until "the console at 80 x 24" 10 screen_has "Exit to Operating Sys. - 12"
    wait_until "the question at 80 x 24" 10 cursor_at "3,22"
  done
  keys 12 Enter
  expect_exit 0
}

# Ctrl-C while only the size notice shows: the break waits until the console
# can be seen, keys meanwhile are dropped, and the grown terminal shows
# "*Break*" and the stop prompt; a second Ctrl-C ends the program at once.
check_break_while_small() {
  local second=$1
  start_program tmux-256color
  keys 34
  wait_until "34 echoed" 10 row_is 22 "? 34"
  t resize-window -t "$SESSION" -x 75 -y 20
  wait_until "the size notice" 10 screen_has "KORVEX needs a terminal of at least 80 x 24"
  keys C-c
  keys q
  wait_until "the keys to be read" 10 waits_for_a_key
  [[ ! -e $RUN/status ]] || fail "ended on a key while the prompt could not be seen"
  screen_has "KORVEX needs a terminal" || fail "the notice went away"
  if [[ $second == twice ]]; then
    keys C-c
    expect_exit 130
  else
    t resize-window -t "$SESSION" -x 80 -y 25
    wait_until "the stop sequence" 10 screen_has "Hit any key to return to system"
    row_is 22 "? 34*Break*" || fail "row 22 is '$(screen_row 22)'"
    [[ ! -e $RUN/status ]] || fail "ended before a key was hit on the grown terminal"
    hit_a_key
    expect_exit 130
  fi
  [[ $(cat "$RUN/stderr") == "*Break*" ]] || fail "standard error: $(cat "$RUN/stderr")"
}

# A printer that cannot be opened stops the program; after the key the shell's
# screen is back with the report below it, where the user can still read it.
check_report_outlasts_the_screen() {
  E2E_STDERR=/dev/tty start_program tmux-256color "export KORVEX_PRINTER=$WORK/no-such-dir/printer"
  keys 1 Enter 20 Enter 5 Enter 24 Enter
  wait_until "the hard-copy question" 10 screen_has "DO YOU WISH A HARD COPY Y OR N"
  keys y Enter
  local report="Device unavailable in line 1 of module KORVEX   at address 0000:0000"
  wait_until "the stop report" 10 screen_has "Hit any key to return to system"
  screen_has "$report" || fail "no report on the console"
  hit_a_key
  expect_exit 1
  screen_has "Hit any key to return to system" && fail "the console is still shown"
  row_is 2 "$report" || fail "row 2 after the program is '$(screen_row 2)'"
}

e2e_setup "$@"
check_stream_fallback dumb 'korvex: terminal type "dumb" cannot move the cursor or clear; using stream mode'
check_stream_fallback no-such-terminal 'korvex: cannot drive terminal type "no-such-terminal"; using stream mode'
check_stream_break
check_vt100_keys
check_24_rows
check_least_size
check_break_while_small once
check_break_while_small twice
check_report_outlasts_the_screen
echo "terminal types: all checks passed"
