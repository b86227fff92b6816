#!/usr/bin/env bash
# `make install` as the Makefile does it, from this build tree into a scratch
# prefix: the program stripped of its symbols and debug information (as the
# package has it) and smaller than the built one, korvex-plot (the source
# tree's plot-sweep.sh), the manual pages, the copyright file and the
# changelog, and nothing else; the installed program runs. The install command is the Makefile's own recipe, read with `make -n`,
# so that nothing is configured or built again while the suite runs.
# Usage: make_install.sh BUILD_DIR VERSION
set -euo pipefail

BUILD=$(realpath "${1:?usage: $0 build-dir version}")
VERSION=${2:?usage: $0 build-dir version}
SOURCE=$(realpath "$(dirname "${BASH_SOURCE[0]}")/../..")

fail() {
  echo "FAIL: $*" >&2
  exit 1
}

for tool in make readelf gzip; do
  command -v "$tool" >/dev/null || fail "$tool is needed (scripts/install-deps.sh installs it)"
done

WORK=$(mktemp -d)
trap 'rm -rf "$WORK"' EXIT
PREFIX=$WORK/prefix

# ---- the Makefile's install command ---------------------------------------------

make -s -n -C "$SOURCE" install BUILD="$BUILD" PREFIX="$PREFIX" >"$WORK/recipe" 2>&1 ||
  fail "make -n install: $(cat "$WORK/recipe")"
install_command=$(grep -E '^cmake --install ' "$WORK/recipe") ||
  fail "make install runs no cmake --install; its commands:
$(cat "$WORK/recipe")"
(cd "$SOURCE" && bash -c "$install_command") >"$WORK/install.log" 2>&1 ||
  fail "$install_command failed: $(cat "$WORK/install.log")"

# ---- what it installed ------------------------------------------------------------

# The JSON Schemas: one for each command of the program's command table, and
# one for each of the two commands' field model (secondary-field, coil-field).
schemas=$(cd "$PREFIX" && find ./share/korvex/schema -type f -name '*.schema.json' 2>/dev/null | wc -l)
commands=$("$PREFIX/bin/korvex" --help | grep -cE '^  [a-z]')
((schemas == commands + 2)) || fail "installed $schemas JSON Schemas for $commands commands"
files=$(cd "$PREFIX" && find . -type f -not -path './share/korvex/schema/*' -printf '%m %p\n' | sort)
expected="644 ./share/bash-completion/completions/korvex
644 ./share/doc/korvex/changelog.gz
644 ./share/doc/korvex/copyright
644 ./share/man/man1/korvex-plot.1.gz
644 ./share/man/man1/korvex.1.gz
755 ./bin/korvex
755 ./bin/korvex-plot"
[[ $files == "$(sort <<<"$expected")" ]] || fail "installed files:
$files
expected:
$expected"

PROGRAM=$PREFIX/bin/korvex
readelf -SW "$PROGRAM" >"$WORK/sections"
if grep -E '\] \.(symtab|debug_[a-z_]+) ' "$WORK/sections" >"$WORK/unstripped"; then
  fail "the installed program is not stripped: $(cat "$WORK/unstripped")"
fi
installed_size=$(stat -c %s "$PROGRAM")
built_size=$(stat -c %s "$BUILD/korvex")
# A build with debug information (RelWithDebInfo, the default) loses most of its size.
if grep -qE '\] \.debug_info ' <(readelf -SW "$BUILD/korvex"); then
  ((installed_size * 2 < built_size)) ||
    fail "the installed program has $installed_size bytes, the built one with debug information $built_size"
fi

# ---- it runs ------------------------------------------------------------------------

version=$(env -i "$PROGRAM" --version) || fail "--version exited $?"
[[ $version == "korvex $VERSION" ]] || fail "--version printed '$version'"
status=0
(cd "$WORK" && printf '12\n' | env -u KORVEX_PRINTER "$PROGRAM" >"$WORK/run.out" 2>"$WORK/run.err") || status=$?
((status == 0)) || fail "the installed program exited $status: $(cat "$WORK/run.err")"
grep -qF "Exit to Operating Sys. - 12" "$WORK/run.out" || fail "no main menu from the installed program"

cmp -s "$PREFIX/bin/korvex-plot" "$SOURCE/scripts/plot-sweep.sh" || fail "the installed korvex-plot is not scripts/plot-sweep.sh"
gzip -dc "$PREFIX/share/man/man1/korvex-plot.1.gz" | cmp -s - "$SOURCE/docs/korvex-plot.1" ||
  fail "the installed korvex-plot(1) differs from docs/korvex-plot.1"
cmp -s "$PREFIX/share/doc/korvex/copyright" "$BUILD/copyright" || fail "the installed copyright file is not the build's"
gzip -dc "$PREFIX/share/doc/korvex/changelog.gz" | cmp -s - "$SOURCE/packaging/changelog" ||
  fail "the installed changelog differs from packaging/changelog"

echo "make install: $installed_size bytes stripped (built: $built_size), manual page, copyright, changelog"
