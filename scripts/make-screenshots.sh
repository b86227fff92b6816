#!/usr/bin/env bash
# Makes the docs' pictures from a real run: KORVEX in full-screen mode in a
# private tmux server at 80 x 25, driven with send-keys to the main menu and
# to a finished secondary coil report (choice 1; length 20, diameter 5, gauge
# 24), each screen captured with its colours (capture-pane -e) and rendered
# to PNG by scripts/render-screen.py on the DOS palette.
#
# Usage: scripts/make-screenshots.sh [path/to/korvex]
# Without an argument it builds build/korvex with make. Writes
# docs/main-menu.png and docs/secondary-report.png. Needs tmux, python3,
# python3-pil and fonts-dejavu-core: installs them with apt-get as root (or
# through sudo), otherwise says which to install. Not part of `make test`.
set -euo pipefail

ROOT=$(realpath "$(dirname "${BASH_SOURCE[0]}")/..")
PYTHON=${PYTHON:-/usr/bin/python3}

say() { echo "make-screenshots: $*" >&2; }

install_missing() {
  local packages=(tmux python3 python3-pil fonts-dejavu-core) missing=() p run
  for p in "${packages[@]}"; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || missing+=("$p")
  done
  ((${#missing[@]})) || return 0
  if [[ $(id -u) -eq 0 ]]; then
    run=()
  elif command -v sudo >/dev/null && { sudo -n true 2>/dev/null || [[ -t 0 ]]; }; then
    run=(sudo)
  else
    say "please install these Debian packages: ${missing[*]}"
    say "  sudo apt-get install ${missing[*]}"
    exit 1
  fi
  say "installing ${missing[*]}"
  export DEBIAN_FRONTEND=noninteractive
  "${run[@]}" apt-get update -q </dev/null
  "${run[@]}" apt-get install -y -q --no-install-recommends "${missing[@]}" </dev/null
}

install_missing
"$PYTHON" -c 'import PIL' 2>/dev/null || { say "$PYTHON cannot import PIL (python3-pil); set PYTHON"; exit 1; }

if [[ $# -ge 1 ]]; then
  BIN=$(realpath "$1")
else
  make -C "$ROOT" >/dev/null
  BIN=$ROOT/build/korvex
fi
[[ -x $BIN ]] || { say "not executable: $BIN"; exit 1; }

unset TMUX
SOCKET="korvex-screenshots-$$"
WORK=$(mktemp -d)
cleanup() {
  tmux -L "$SOCKET" kill-server 2>/dev/null || true
  rm -f "${TMUX_TMPDIR:-/tmp}/tmux-$(id -u)/$SOCKET"
  rm -rf "$WORK"
}
trap cleanup EXIT

t() { tmux -L "$SOCKET" -f /dev/null "$@"; }
screen_text() { t capture-pane -p -t shots; }
cursor() { t display-message -p -t shots '#{cursor_x},#{cursor_y}'; }

# Waits until the screen's last row holding `text` is followed by the input
# line's question mark with the cursor after it, for at most 20 seconds.
wait_for_question() {
  local text=$1 deadline=$((SECONDS + 20)) row
  while :; do
    row=$(screen_text | grep -nF -- "$text" | tail -1 | cut -d: -f1) || true
    # grep counts rows from 1, tmux from 0: the next row is "$row" for tmux.
    [[ -n $row && $(cursor) == "2,$row" ]] && break
    if ((SECONDS >= deadline)); then
      say "gave up waiting for the question after '$text'; the screen:"
      screen_text >&2
      exit 1
    fi
    sleep 0.2
  done
}

shoot() {
  local name=$1
  t capture-pane -p -e -N -t shots >"$WORK/$name.ansi"
  "$PYTHON" "$ROOT/scripts/render-screen.py" "$WORK/$name.ansi" "$ROOT/docs/$name.png" --cursor "$(cursor)"
  say "wrote docs/$name.png"
}

mkdir -p "$ROOT/docs"
# The hard-copy file, if any, stays in the scratch folder.
t new-session -d -s shots -x 80 -y 25 \
  "cd '$WORK' && env -u KORVEX_PRINTER TERM=tmux-256color '$BIN'; sleep 30"

# (a) The main menu, its question waiting after the "?".
wait_for_question "Exit to Operating Sys. - 12"
sleep 0.5 # the banner drawn in full
shoot main-menu

# (b) The secondary coil report, at its closing question.
t send-keys -t shots 1 Enter
wait_for_question "Input proposed length of secondary winding"
screen_text | grep -qF "SECONDARY COIL DESIGN" ||
  { say "choice 1 shows no SECONDARY COIL DESIGN"; screen_text >&2; exit 1; }
t send-keys -t shots 20 Enter
wait_for_question "Input proposed diameter of secondary winding"
t send-keys -t shots 5 Enter
wait_for_question "Input desired wire gauge"
t send-keys -t shots 24 Enter
wait_for_question "DO YOU WISH A HARD COPY Y OR N"
shoot secondary-report

# Leaves the program the ordinary way.
t send-keys -t shots n Enter
wait_for_question "DO ANOTHER? Y OR N"
t send-keys -t shots n Enter
wait_for_question "Exit to Operating Sys. - 12"
t send-keys -t shots 12 Enter
