#!/usr/bin/env bash
# The progress line of a long sweep, in a real terminal (a private tmux
# server): with standard error on the terminal and the rows elsewhere, a sweep
# of more than 100,000 combinations shows "DONE / TOTAL designs  P%  R
# designs/s  M:SS left", redraws it at most ten times a second, and erases it
# when it ends, after Ctrl-C too (status 130). A sweep of exactly 100,000
# shows none, nor does a sweep whose rows go to the same terminal, nor one
# whose standard error is not a terminal. Those short sweeps run with
# KORVEX_PROGRESS_INTERVAL=0, which redraws the line at every check of the
# clock, so that a line that should not show would, however fast the sweep.
# Usage: terminal_sweep_progress.sh KORVEX
set -euo pipefail

# shellcheck source=terminal_session.sh
source "$(dirname "${BASH_SOURCE[0]}")/terminal_session.sh"

# 30,721 x 897 x 6 combinations (steps of 2^-10 and 2^-7 inch, exact in
# binary): far more than run before the test stops it.
long_sweep=(secondary --length 10:40:0.0009765625 --diameter 2:9:0.0078125 --gauge 18:28:2)
long_total=165340422
bar_pattern='^[0-9]+ / TOTAL designs +[0-9]+%  [0-9]+ designs/s  [0-9]+:[0-9][0-9] left$'

# Starts `command` (a shell command line) in a new 100 x 10 terminal through
# a wrapper that records, in the run's directory $RUN, its status, its start
# and end in milliseconds, and everything written to the terminal (pane.out).
start_sweep() {
  RUNS=$((RUNS + 1))
  RUN=$WORK/run$RUNS
  SESSION=run$RUNS
  mkdir -p "$RUN"
  cat >"$RUN/wrapper" <<EOF
cd "$RUN"
korvex=$BIN
echo \$((\$(date +%s%N) / 1000000)) >start
$1
echo \$? >status.tmp
echo \$((\$(date +%s%N) / 1000000)) >end
mv status.tmp status
exec sleep 300
EOF
  t new-session -d -s "$SESSION" -x 100 -y 10 "bash $RUN/wrapper"
  t pipe-pane -t "$SESSION" -o "cat >>'$RUN/pane.out'"
}

# The progress lines drawn, from what the run wrote to its terminal: each
# drawn after a carriage return and ended with the erase to the end of the
# line. (The terminal echoes Ctrl-C as ^C after the last.)
drawn_lines() {
  tr '\r' '\n' <"$RUN/pane.out" | sed -nE 's/\x1b\[K(\^C)?$//p' | grep -a 'designs/s' || true
}

# The row of the screen the progress line is on, when one shows.
bar_row() { t capture-pane -p -t "$SESSION" | grep -E "designs/s" || true; }
shows_bar() { [[ -n $(bar_row) ]]; }
bar_done() { bar_row | awk '{ print $1 }'; }
bar_moved_from() { [[ $(bar_done) != "$1" ]]; }

# The long sweep on the terminal, its rows to /dev/null, stopped with Ctrl-C.
check_long_sweep() {
  start_sweep '"$korvex" '"${long_sweep[*]}"' >/dev/null'
  wait_until "the progress line" 20 shows_bar
  local row first
  row=$(bar_row)
  [[ $row =~ ${bar_pattern/TOTAL/$long_total} ]] || fail "progress line '$row'"
  first=$(bar_done)
  wait_until "the progress line to move on" 10 bar_moved_from "$first"
  keys C-c
  wait_until "the sweep to end" 10 test -s "$RUN/status"
  [[ $(cat "$RUN/status") == 130 ]] || fail "status $(cat "$RUN/status") after Ctrl-C, expected 130"
  # Erased: the line is blank on the screen, and the last thing written is
  # the erasure (carriage return, erase to the end of the line).
  wait_until "the progress line to go" 5 test -z "$(bar_row)"
  local stream=$RUN/pane.out
  [[ $(tail -c 4 "$stream" | od -An -c | tr -d ' ') == '\r033[K' ]] ||
    fail "the terminal's last bytes are '$(tail -c 20 "$stream" | od -An -c)', not the erasure"
  # At most ten redraws a second: count the lines drawn over the run's time.
  local draws elapsed_ms
  draws=$(grep -ao 'designs/s' "$stream" | wc -l)
  elapsed_ms=$(($(cat "$RUN/end") - $(cat "$RUN/start")))
  ((draws >= 2)) || fail "only $draws progress lines drawn"
  ((draws * 100 <= elapsed_ms + 100)) || fail "$draws progress lines in $elapsed_ms ms"
  # Every line drawn has the form, and the counts go up.
  drawn_lines >"$RUN/lines"
  [[ $(wc -l <"$RUN/lines") -eq $draws ]] || fail "progress lines without the erase to the end of the line"
  local line previous=0 done_count
  while IFS= read -r line; do
    [[ $line =~ ${bar_pattern/TOTAL/$long_total} ]] || fail "progress line '$line'"
    done_count=${line%% *}
    ((done_count > previous)) || fail "the count went from $previous to $done_count"
    previous=$done_count
  done <"$RUN/lines"
}

# A sweep that checks the clock 24 times, each a redraw: 100,001
# combinations draw the line, 100,000 none.
check_threshold() {
  local count=$1 expect=$2
  start_sweep 'KORVEX_PROGRESS_INTERVAL=0 "$korvex" secondary --length 1:'"$count"':1 --diameter 5 --gauge 24 >/dev/null'
  wait_until "the sweep of $count to end" 30 test -s "$RUN/status"
  [[ $(cat "$RUN/status") == 0 ]] || fail "status $(cat "$RUN/status")"
  wait_until "the screen to settle" 5 test -z "$(bar_row)"
  drawn_lines >"$RUN/lines"
  if [[ $expect == shown ]]; then
    [[ -s $RUN/lines ]] || fail "no progress line for $count combinations"
    local line
    while IFS= read -r line; do
      [[ $line =~ ${bar_pattern/TOTAL/$count} ]] || fail "progress line '$line'"
    done <"$RUN/lines"
    [[ $(tail -c 4 "$RUN/pane.out" | od -An -c | tr -d ' ') == '\r033[K' ]] || fail "the line was not erased"
  else
    ! grep -aq 'designs/s' "$RUN/pane.out" || fail "a progress line for $count combinations"
  fi
}

# The rows on the same terminal: no line to run into them.
check_rows_on_the_terminal() {
  start_sweep 'KORVEX_PROGRESS_INTERVAL=0 "$korvex" secondary --length 1:100001:1 --diameter 5 --gauge 24'
  wait_until "the sweep to end" 60 test -s "$RUN/status"
  [[ $(cat "$RUN/status") == 0 ]] || fail "status $(cat "$RUN/status")"
  ! grep -aq 'designs/s' "$RUN/pane.out" || fail "a progress line among the rows"
}

# Standard error to a file: nothing on it, however long the sweep.
check_not_a_terminal() {
  local err=$WORK/stderr status=0
  KORVEX_PROGRESS_INTERVAL=0 "$BIN" secondary --length 1:200001:1 --diameter 5 --gauge 24 >/dev/null 2>"$err" ||
    status=$?
  [[ $status == 0 ]] || fail "status $status"
  [[ ! -s $err ]] || fail "standard error: $(od -c "$err" | head -3)"
}

main() {
  e2e_setup "$@"
  check_long_sweep
  check_threshold 100001 shown
  check_threshold 100000 none
  check_rows_on_the_terminal
  check_not_a_terminal
  echo "terminal sweep progress: all checks passed"
}

main "$@"
