#!/usr/bin/env bash
# Proves that the project's own files install everything the build and the
# tests need: on a minimal Debian bookworm (debootstrap --variant=minbase, from
# Debian's packages) with nothing added but make, g++ and git, it clones this
# checkout's commit and runs what a new user runs: `make test`, then `make`,
# then the built program in stream mode with choice 12. It says which step
# failed, and keeps that step's log and the root for a look.
#
# The base root (minbase with make, g++ and git, its package lists emptied) is
# kept in the cache folder, so that a later run copies it in seconds instead of
# running debootstrap again; so are the package files apt-get downloads (apt
# still checks each against the package lists it fetches anew); --new-root
# makes both anew. Each run works in a new folder under /var/tmp, removed when
# the run passes (--keep keeps it).
#
# Needs root, debootstrap, git and util-linux's unshare (each command in the
# root runs in its own mount and PID namespaces: the root's mounts and any
# process left running go when the command ends, and nothing is mounted on the
# host).
# Usage: scripts/fresh-machine.sh [--new-root] [--keep]
# Environment: JOBS (build jobs, default: the number of cores),
#   KORVEX_FRESH_CACHE (default /var/cache/korvex-fresh-machine),
#   KORVEX_DEBIAN_MIRROR (default http://deb.debian.org/debian).
set -euo pipefail

SOURCE=$(realpath "$(dirname "${BASH_SOURCE[0]}")/..")
SUITE=bookworm
MIRROR=${KORVEX_DEBIAN_MIRROR:-http://deb.debian.org/debian}
CACHE=${KORVEX_FRESH_CACHE:-/var/cache/korvex-fresh-machine}
JOBS=${JOBS:-$(nproc)}
BASE_PACKAGES=(make g++ git)
# What the cached root is; a cache that says otherwise is made anew.
BASE_KIND="$SUITE minbase from $MIRROR with ${BASE_PACKAGES[*]}"

say() { echo "fresh-machine: $*" >&2; }

new_root=0
keep=0
for argument in "$@"; do
  case $argument in
    --new-root) new_root=1 ;;
    --keep) keep=1 ;;
    *) echo "usage: $0 [--new-root] [--keep]" >&2; exit 64 ;;
  esac
done

[[ $(id -u) -eq 0 ]] || { say "needs root (debootstrap, chroot and mounts)"; exit 1; }
for tool in debootstrap unshare chroot git; do
  command -v "$tool" >/dev/null || { say "needs $tool (Debian packages debootstrap, util-linux, coreutils, git)"; exit 1; }
done

commit=$(git -C "$SOURCE" rev-parse HEAD)
if [[ -n $(git -C "$SOURCE" status --porcelain --untracked-files=no) ]]; then
  say "note: $SOURCE has uncommitted changes; the clone holds commit $commit without them"
fi

WORK=$(mktemp -d /var/tmp/korvex-fresh-machine.XXXXXX)
ROOT=$WORK/root
current_step=
current_log=

finish() {
  local status=$?
  if ((status != 0)); then
    if [[ -n $current_step ]]; then
      say "FAILED at step '$current_step' (status $status)"
      [[ -z $current_log ]] || say "its log: $current_log"
    fi
    say "the root and the logs are kept in $WORK (rm -rf it when done)"
  elif ((keep)); then
    say "the root and the logs are kept in $WORK"
  else
    rm -rf "$WORK"
  fi
}
trap finish EXIT

# Runs a command in ROOT (or the root given with -r) as root, with a fresh
# /proc, its own pseudo-terminals (tmux needs them), /dev/shm, the cached
# package files, the host's DNS settings, a plain environment and no standard
# input, as CI runs it.
in_root() {
  local root=$ROOT
  if [[ $1 == -r ]]; then
    root=$2
    shift 2
  fi
  # The root's own file may be a link, which cp would follow out of the root.
  rm -f "$root/etc/resolv.conf" && cp /etc/resolv.conf "$root/etc/resolv.conf" || return
  mkdir -p "$CACHE/archives" || return
  unshare --mount --pid --fork --kill-child --mount-proc="$root/proc" bash -c '
    set -e
    root=$1
    archives=$2
    shift 2
    mount --bind "$archives" "$root/var/cache/apt/archives"
    mount -t devpts -o newinstance,ptmxmode=0666,mode=0620,gid=5 devpts "$root/dev/pts"
    mount --bind "$root/dev/pts/ptmx" "$root/dev/ptmx"
    mount -t tmpfs -o mode=1777 tmpfs "$root/dev/shm"
    exec chroot "$root" /usr/bin/env -i HOME=/root LANG=C.UTF-8 \
      PATH=/usr/local/sbin:/usr/local/bin:/usr/sbin:/usr/bin:/sbin:/bin "$@"
  ' in_root "$root" "$CACHE/archives" "$@" </dev/null
}

# Runs step NAME: its output goes to WORK/LOG.log; with --show it is shown as
# well, otherwise its last lines are shown when it fails.
step() {
  local show=0
  if [[ $1 == --show ]]; then
    show=1
    shift
  fi
  current_step=$1
  current_log=$WORK/$2.log
  shift 2
  say "== $current_step"
  local started=$SECONDS status=0
  if ((show)); then
    "$@" 2>&1 | tee "$current_log" || status=$?
  else
    "$@" >"$current_log" 2>&1 || status=$?
  fi
  if ((status != 0)); then
    ((show)) || tail -n 40 "$current_log" >&2
    return "$status"
  fi
  say "   done in $((SECONDS - started)) s"
}

# (The step runs it where errexit does not apply: each command says when it failed.)
make_base_root() {
  local new=$CACHE/root.new
  rm -rf "$new" "$CACHE/root" "$CACHE/made" "$CACHE/archives" && mkdir -p "$CACHE" || return
  # debootstrap mounts /proc and /sys in the new root while it works: in a
  # mount namespace of its own, nothing is left mounted if it stops half-way.
  unshare --mount debootstrap --variant=minbase "$SUITE" "$new" "$MIRROR" || return
  in_root -r "$new" bash -c "apt-get update -q && DEBIAN_FRONTEND=noninteractive \
    apt-get install -y -q --no-install-recommends ${BASE_PACKAGES[*]} && rm -rf /var/lib/apt/lists/*" || return
  rm -f "$new/etc/resolv.conf" && mv "$new" "$CACHE/root" && echo "$BASE_KIND" >"$CACHE/made"
}

started=$SECONDS
if ((new_root)) || [[ ! -d $CACHE/root || $(cat "$CACHE/made" 2>/dev/null) != "$BASE_KIND" ]]; then
  step "base root: debootstrap --variant=minbase $SUITE, then ${BASE_PACKAGES[*]}" base-root make_base_root
  base="made anew in $((SECONDS - started)) s"
else
  say "base root: $BASE_KIND, cached $(date -r "$CACHE/made" '+%Y-%m-%d %H:%M') in $CACHE"
fi
step "copy of the base root" copy cp -a "$CACHE/root" "$ROOT"
[[ -n ${base:-} ]] || base="copied from the cache in $((SECONDS - started)) s"

clone_checkout() {
  git clone -q --no-hardlinks "$SOURCE" "$ROOT/root/korvex" && git -C "$ROOT/root/korvex" checkout -q --detach "$commit"
}
step "clone of $commit" clone clone_checkout

test_started=$SECONDS
step --show "make test" make-test in_root bash -c "cd /root/korvex && make test JOBS=$JOBS"
test_time=$((SECONDS - test_started))

step --show "make" make in_root bash -c "cd /root/korvex && make JOBS=$JOBS"

step --show "choice 12 in stream mode" choice-12 in_root bash -c '
  cd /root/korvex
  status=0
  printf "12\n" | build/korvex >/tmp/choice-12.out 2>/tmp/choice-12.err || status=$?
  if ((status != 0)) || [[ -s /tmp/choice-12.err ]] || ! grep -qF "Exit to Operating Sys. - 12" /tmp/choice-12.out; then
    echo "korvex exited $status; standard error:"; cat /tmp/choice-12.err
    echo "standard output:"; cat -A /tmp/choice-12.out
    exit 1
  fi
  echo "korvex showed the main menu and exited 0 at choice 12"'
current_step=

say "passed in $((SECONDS - started)) s: base root $base, make test $test_time s; commit $commit"
