#!/usr/bin/env bash
# Full-screen mode in a real 80 x 25 terminal (a private tmux server): the
# banner's text, columns and colours as drawn, a terminal too small and then
# larger, a key redrawing only what changed, the editing keys of the input
# line, and choice 12 ending with status 0 and the terminal's modes as they
# were. Usage: terminal_session.sh KORVEX
# Sourced by terminal_signals.sh and terminal_types.sh for the helpers only.
set -euo pipefail

# ---- helpers ---------------------------------------------------------------

e2e_setup() {
  BIN=$(realpath "${1:?usage: $0 path/to/korvex}")
  [[ -x $BIN ]] || { echo "not executable: $BIN" >&2; exit 1; }
  command -v tmux >/dev/null || { echo "tmux is needed for the terminal tests" >&2; exit 1; }
  unset TMUX
  SOCKET="korvex-e2e-$$-$RANDOM"
  WORK=$(mktemp -d)
  RUNS=0
  trap e2e_cleanup EXIT
}

e2e_cleanup() {
  tmux -L "$SOCKET" kill-server 2>/dev/null || true
  # The server leaves its socket file behind.
  rm -f "${TMUX_TMPDIR:-/tmp}/tmux-$(id -u)/$SOCKET"
  rm -rf "$WORK"
}

t() { tmux -L "$SOCKET" -f /dev/null "$@"; }

fail() {
  echo "FAIL: $*" >&2
  if [[ -n ${SESSION:-} ]]; then
    echo "--- screen ---" >&2
    t capture-pane -p -t "$SESSION" >&2 2>/dev/null || true
  fi
  exit 1
}

# Polls `command...` every 0.02 s until it succeeds, for at most `limit` seconds.
wait_until() {
  local what=$1 limit=$2
  shift 2
  local deadline=$((SECONDS + limit))
  until "$@"; do
    ((SECONDS < deadline)) || fail "timed out waiting for $what"
    sleep 0.02
  done
}

# Starts KORVEX with TERM=$1 in a new session of 80 columns and $3 rows (25
# when not given), through a wrapper that records `stty -g` before and after,
# the exit status, the program's pid and its standard error in the run's
# directory $RUN (standard error goes to the terminal instead when
# E2E_STDERR=/dev/tty). $2, when given, is a shell command the wrapper runs
# first. The program is waited for at the main menu's question.
start_program() {
  launch_program "$@"
  wait_until "the main menu" 10 screen_has "Exit to Operating Sys. - 12"
  wait_until "the question" 10 cursor_at "3,22"
}

# start_program without the wait for the main menu.
launch_program() {
  RUNS=$((RUNS + 1))
  RUN=$WORK/run$RUNS
  SESSION=run$RUNS
  mkdir -p "$RUN"
  cat >"$RUN/wrapper" <<EOF
cd "$RUN"
${2:-}
echo "shell before korvex"
stty -g >stty.before
TERM=$1 sh -c 'echo \$\$ >pid.tmp && mv pid.tmp pid && exec "\$0"' "$BIN" 2>${E2E_STDERR:-stderr}
status=\$?
stty -g >stty.after
echo \$status >status.tmp && mv status.tmp status
# Keeps the pane (and its screen) while the terminal lasts.
[ -t 0 ] && exec sleep 300
EOF
  t new-session -d -s "$SESSION" -x 80 -y "${3:-25}" "bash $RUN/wrapper"
  wait_until "the program to start" 10 test -s "$RUN/pid"
}

# Waits for the program's end and checks its status and the terminal's modes.
expect_status() {
  wait_until "the program to end" 10 test -s "$RUN/status"
  [[ $(cat "$RUN/status") == "$1" ]] || fail "exit status $(cat "$RUN/status"), expected $1"
  cmp -s "$RUN/stty.before" "$RUN/stty.after" ||
    fail "terminal modes changed: $(cat "$RUN/stty.before") -> $(cat "$RUN/stty.after")"
}

# expect_status, and the shell's screen back: the console was drawn on the
# alternate screen.
expect_exit() {
  expect_status "$1"
  wait_until "the shell's screen" 5 screen_has "shell before korvex"
}

screen_has() { t capture-pane -p -t "$SESSION" | grep -qF -- "$1"; }
screen_row() { t capture-pane -p -t "$SESSION" | sed -n "$1p"; }
row_is() { [[ "$(screen_row "$1")" == "$2" ]]; }
# The cursor as "column,row", both counted from 1.
cursor_at() {
  local x y
  IFS=, read -r x y < <(t display-message -p -t "$SESSION" '#{cursor_x},#{cursor_y}')
  [[ "$((x + 1)),$((y + 1))" == "$1" ]]
}
window_is() { [[ "$(t display-message -p -t "$SESSION" '#{window_width}x#{window_height}')" == "$1" ]]; }
keys() { t send-keys -t "$SESSION" "$@"; }

# True when the program has read every key sent to its terminal and waits for
# the next one (blocked in poll or select, not in a pause): what the keys did
# is then on the screen, and a key that did nothing was dropped.
waits_for_a_key() {
  local pid
  pid=$(cat "$RUN/pid")
  [[ $(cat "/proc/$pid/wchan" 2>/dev/null) =~ poll|select ]] || return 1
  python3 -c 'import fcntl, struct, sys, termios
with open(sys.argv[1], "rb", buffering=0) as tty:
    sys.exit(struct.unpack("i", fcntl.ioctl(tty, termios.FIONREAD, b"\0\0\0\0"))[0] != 0)' "/proc/$pid/fd/0"
}

# A key at the stop sequence's prompt, once the program waits for it (keys
# sent during the pause before the wait are dropped).
hit_a_key() {
  wait_until "the wait for a key" 10 waits_for_a_key
  keys q
}

# ---- colours of the captured screen ----------------------------------------

# ANSI colour numbers 0-7 as DOS colour numbers (the two orders are inverses).
ANSI_TO_DOS=(0 4 2 6 1 5 3 7)

# Applies one SGR parameter list to the decoder state of cell_colours.
apply_sgr() {
  local -a codes
  IFS=';' read -ra codes <<<"$1"
  ((${#codes[@]})) || codes=(0)
  local k=0 code
  while ((k < ${#codes[@]})); do
    code=${codes[k]:-0}
    case $code in
      0) fg=d bg=d fg_bright=0 bold=0 blink=0 ;;
      1) bold=1 ;;
      22) bold=0 ;;
      5) blink=1 ;;
      25) blink=0 ;;
      3[0-7]) fg=$((code - 30)) fg_bright=0 ;;
      9[0-7]) fg=$((code - 90)) fg_bright=1 ;;
      39) fg=d ;;
      4[0-7]) bg=$((code - 40)) ;;
      10[0-7]) bg=bright$((code - 100)) ;;
      49) bg=d ;;
      38 | 48)
        local n=${codes[k + 2]:-0}
        k=$((k + 2))
        if ((n >= 16)); then
          [[ $code == 38 ]] && fg=x$n || bg=x$n
        elif [[ $code == 38 ]]; then
          fg=$((n % 8)) fg_bright=$((n / 8))
        else
          bg=$((n % 8))
        fi
        ;;
    esac
    k=$((k + 1))
  done
}

# Prints "ch=C fg=F bg=B blink=0|1 bold=0|1" for the cell at `row`, `column`
# (from 1), colours as DOS numbers (a bright form from SGR 90-97, colours 8-15
# or bold). capture-pane -e writes only changes, so rows above are decoded too.
cell_colours() {
  local want_row=$1 want_column=$2
  local fg=d bg=d fg_bright=0 bold=0 blink=0
  local line row=0 i n ch column params
  while IFS= read -r line; do
    row=$((row + 1))
    i=0 n=${#line} column=0
    while ((i < n)); do
      ch=${line:i:1}
      if [[ $ch == $'\e' && ${line:i+1:1} == '[' ]]; then
        params=${line:i+2}
        params=${params%%[@-~]*}
        [[ ${line:i+2+${#params}:1} == m ]] && apply_sgr "$params"
        i=$((i + 3 + ${#params}))
        continue
      fi
      column=$((column + 1))
      if ((row == want_row && column == want_column)); then
        local dos=$fg
        [[ $fg == [0-7] ]] && dos=$((ANSI_TO_DOS[fg] + 8 * (fg_bright | bold)))
        [[ $bg == [0-7] ]] && bg=${ANSI_TO_DOS[bg]}
        echo "ch=$ch fg=$dos bg=$bg blink=$blink bold=$bold"
        return
      fi
      i=$((i + 1))
    done
    ((row < want_row)) || break
  done < <(t capture-pane -p -e -t "$SESSION")
  echo "ch=(blank) beyond the captured text"
}

# A cell's colours as expected, waited for: a busy machine can capture the
# pane while the terminal is still taking in a redraw.
expect_cell() {
  local got i
  for ((i = 0; i < 100; i++)); do
    got=$(cell_colours "$1" "$2")
    [[ $got == "$3" ]] && return 0
    sleep 0.05
  done
  fail "cell row $1 column $2: $got, expected $3"
}

# ---- the checks --------------------------------------------------------------

# The banner and menu as drawn. `bold` is how the terminal type shows the
# bright colours: 0 with 16 colours (colours 8-15), 1 with 8 (bold).
check_banner() {
  local bold=$1 row1
  row1=$(screen_row 1)
  [[ ${row1:32} == "* K O R V E X *" ]] || fail "row 1 is '$row1'"
  expect_cell 1 33 "ch=* fg=14 bg=1 blink=1 bold=$bold"
  expect_cell 1 47 "ch=* fg=14 bg=1 blink=1 bold=$bold"
  local row3
  row3=$(screen_row 3)
  [[ ${row3:16} == "TESLA COIL RESONANT TRANSFORMER DESIGN PROGRAM" ]] || fail "row 3 is '$row3'"
  expect_cell 3 17 "ch=T fg=11 bg=1 blink=0 bold=$bold"
  [[ $(screen_row 8) == " $(printf '%.0s*' {1..78})" ]] || fail "row 8 is '$(screen_row 8)'"
  expect_cell 8 2 "ch=* fg=14 bg=1 blink=0 bold=$bold"
  expect_cell 9 2 "ch=E fg=11 bg=1 blink=0 bold=$bold"
  local row11
  row11=$(screen_row 11)
  [[ ${row11:0:6} == "      " && ${row11:6:25} == "Secondary coil design - 1" ]] || fail "row 11 is '$row11'"
  [[ ${row11:43:12} == "Toroid chart" && ${row11:42:1} == " " ]] || fail "row 11 is '$row11'"
  [[ $(screen_row 21) == "      Program information - 6              Exit to Operating Sys. - 12" ]] ||
    fail "row 21 is '$(screen_row 21)'"
  row_is 22 "?" || fail "row 22 is '$(screen_row 22)'"
  cursor_at "3,22" || fail "cursor not after the question mark"
}

# The size notice on rows 1 and 2 of the screen.
notice_rows_are() { row_is 1 "$1" && row_is 2 "$2"; }

# A terminal below 80 x 24 shows only the notice, broken between words; keys
# typed meanwhile are dropped; a larger one shows the console at its
# top-left, the rest blank.
check_resizing() {
  t resize-window -t "$SESSION" -x 75 -y 20
  wait_until "the size notice" 10 row_is 1 "KORVEX needs a terminal of at least 80 x 24: please enlarge this window"
  screen_has "Enter choice" && fail "the console shows on a small terminal"
  # Sent before the next resize, so it is read while the terminal is small.
  keys 9
  t resize-window -t "$SESSION" -x 60 -y 30
  wait_until "the notice, narrow" 10 notice_rows_are "KORVEX needs a terminal of at least 80 x 24: please enlarge" \
    "this window"
  # Broken between words at any width.
  t resize-window -t "$SESSION" -x 70 -y 30
  wait_until "the notice at 70 columns" 10 notice_rows_are \
    "KORVEX needs a terminal of at least 80 x 24: please enlarge this" "window"
  t resize-window -t "$SESSION" -x 100 -y 30
  wait_until "the console again" 10 screen_has "Exit to Operating Sys. - 12"
  wait_until "the question again" 10 cursor_at "3,22"
  check_banner 0
  local row
  for row in 26 27 28 29 30; do
    [[ -z $(screen_row "$row") ]] || fail "row $row below the console is '$(screen_row "$row")'"
  done
  [[ $(t capture-pane -p -t "$SESSION" | awk 'length > 80' | wc -l) -eq 0 ]] || fail "text right of column 80"
  t resize-window -t "$SESSION" -x 80 -y 25
  wait_until "80 x 25 again" 10 window_is 80x25
  wait_until "the console at 80 x 25" 10 cursor_at "3,22"
  check_banner 0
}

# A key typed at the question sends the terminal a few bytes, not the screen
# again: only the cells that changed are drawn.
check_redraw_is_incremental() {
  local bytes=$RUN/pane-output size
  # A key typed and erased first: the program takes its input in order, so
  # the redraw of an earlier resize is out before the key that is measured.
  keys x
  wait_until "x echoed" 10 row_is 22 "? x"
  keys Escape
  wait_until "Esc to erase the x" 10 cursor_at "3,22"
  t pipe-pane -t "$SESSION" -o "cat >>'$bytes'"
  keys 7
  wait_until "7 echoed" 10 row_is 22 "? 7"
  wait_until "the pane's output" 5 grep -q 7 "$bytes"
  t pipe-pane -t "$SESSION"
  size=$(wc -c <"$bytes")
  ((size < 100)) || fail "one key sent $size bytes to the terminal"
  keys Escape
  wait_until "Esc to erase the 7" 10 cursor_at "3,22"
}

# Two input lines edited with the keys; what the program does with each
# shows the text it accepted.
check_editing() {
  keys abc
  wait_until "abc echoed" 10 row_is 22 "? abc"
  keys Escape
  wait_until "Esc to erase the line" 10 cursor_at "3,22"
  row_is 22 "?" || fail "Esc left '$(screen_row 22)'"
  keys 9
  wait_until "9 echoed" 10 row_is 22 "? 9"
  keys Home
  wait_until "Home" 10 cursor_at "3,22"
  keys DC
  wait_until "Del to delete" 10 row_is 22 "?"
  keys C-z Tab
  wait_until "Tab to the next stop" 10 cursor_at "11,22"
  keys x
  wait_until "x after the tab" 10 row_is 22 "?         x"
  keys Enter
  # Eight blanks and an x are no number.
  wait_until "Redo from start" 10 row_is 23 "Redo from start"
  wait_until "a new question" 10 cursor_at "3,24"

  # A line longer than the row wraps; at the bottom the screen scrolls and
  # the line's start moves up with it.
  keys "$(printf 'b%.0s' {1..100})"
  wait_until "the long line to wrap" 10 row_is 24 "$(printf 'b%.0s' {1..22})"
  row_is 23 "? $(printf 'b%.0s' {1..78})" || fail "row 23 is '$(screen_row 23)'"
  row_is 22 "Redo from start" || fail "no scroll: row 22 is '$(screen_row 22)'"
  wait_until "the cursor after the long line" 10 cursor_at "23,24"
  keys Home
  wait_until "Home on the scrolled line" 10 cursor_at "3,23"
  keys Escape
  wait_until "Esc to erase both rows" 10 row_is 24 ""
  row_is 23 "?" || fail "Esc left '$(screen_row 23)'"
  wait_until "the cursor at the start after Esc" 10 cursor_at "3,23"

  keys 1x3
  wait_until "1x3 echoed" 10 row_is 23 "? 1x3"
  keys Left
  wait_until "Left" 10 cursor_at "5,23"
  keys BSpace
  wait_until "Backspace to delete the x" 10 row_is 23 "? 13"
  wait_until "the cursor after Backspace" 10 cursor_at "4,23"
  keys Home IC 1
  wait_until "1 inserted" 10 row_is 23 "? 113"
  keys End BSpace
  wait_until "End, Backspace" 10 row_is 23 "? 11"
  keys Home Right IC 2
  wait_until "2 overwritten" 10 row_is 23 "? 12"
  # Overwriting the second 1 makes 12: the exit.
  keys Enter
  expect_exit 0
  [[ ! -s $RUN/stderr ]] || fail "standard error: $(cat "$RUN/stderr")"
}

main() {
  e2e_setup "$@"

  start_program tmux-256color
  check_banner 0
  # Before any resize: tmux may pass a resize on to the program after keys
  # sent later, and that redraw would be counted as the key's.
  check_redraw_is_incremental
  check_resizing
  check_editing

  # Eight colours: the bright forms are bold.
  start_program screen
  check_banner 1
  keys 12 Enter
  expect_exit 0
  echo "terminal session: all checks passed"
}

if [[ ${BASH_SOURCE[0]} == "$0" ]]; then
  main "$@"
fi
