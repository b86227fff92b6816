#!/usr/bin/env bash
# The Debian package as `make package` makes it, built afresh from this build
# tree into a scratch folder: its control fields, its files, run-time
# dependencies that name the installed packages owning every library the
# program loads, the program, manual page, copyright file and changelog as
# unpacked into a scratch root (dpkg -x: nothing on the real system changes),
# and lintian's verdict: no error and no warning.
# Usage: package.sh CPACK BUILD_DIR VERSION (the project's version)
set -euo pipefail

CPACK=${1:?usage: $0 path/to/cpack build-dir version}
BUILD=$(realpath "${2:?usage: $0 path/to/cpack build-dir version}")
VERSION=${3:?usage: $0 path/to/cpack build-dir version}
SOURCE=$(realpath "$(dirname "${BASH_SOURCE[0]}")/../..")

fail() {
  echo "FAIL: $*" >&2
  exit 1
}

for tool in dpkg dpkg-deb dpkg-query dpkg-shlibdeps dpkg-parsechangelog ldd gzip readelf lintian; do
  command -v "$tool" >/dev/null || fail "$tool is needed (scripts/install-deps.sh installs it)"
done

WORK=$(mktemp -d)
trap 'rm -rf "$WORK"' EXIT

# ---- the package ------------------------------------------------------------

"$CPACK" --config "$BUILD/CPackConfig.cmake" -G DEB -B "$WORK/out" >"$WORK/cpack.log" 2>&1 ||
  { cat "$WORK/cpack.log" >&2; fail "cpack failed"; }
ARCH=$(dpkg --print-architecture)
DEB=$WORK/out/korvex_${VERSION}_${ARCH}.deb
[[ -f $DEB ]] || fail "no $DEB; made: $(ls "$WORK/out")"

field() { dpkg-deb -f "$DEB" "$1"; }
expect_field() {
  local got
  got=$(field "$1")
  [[ $got == "$2" ]] || fail "$1 is '$got', expected '$2'"
}
expect_field Package korvex
expect_field Version "$VERSION"
expect_field Architecture "$ARCH"
expect_field Section electronics
expect_field Suggests "gnuplot-nox | gnuplot"
expect_field Maintainer "The KORVEX authors <korvex@users.noreply.github.com>"
[[ $(field Description | head -1) == "Tesla coil resonant transformer design program" ]] ||
  fail "Description starts '$(field Description | head -1)'"

# ---- its files ---------------------------------------------------------------

dpkg-deb -c "$DEB" >"$WORK/contents"
# The program, the manual page and the documentation in the system's places,
# and for a static program lintian's overrides (a program linked to shared
# libraries embeds none, and needs none).
files=$(awk '$1 !~ /^d/ && $6 !~ /^.\/usr\/share\/korvex\/schema\// { print $1, $2, $6 }' "$WORK/contents" | sort)
grep -q ' ./usr/share/korvex/schema/secondary.schema.json$' "$WORK/contents" || fail "the package holds no JSON Schemas"
expected="-rw-r--r-- root/root ./usr/share/bash-completion/completions/korvex
-rw-r--r-- root/root ./usr/share/doc/korvex/changelog.gz
-rw-r--r-- root/root ./usr/share/doc/korvex/copyright"
dpkg-deb --fsys-tarfile "$DEB" | tar -xO ./usr/bin/korvex >"$WORK/korvex"
if ! readelf -dW "$WORK/korvex" | grep -q '(NEEDED)'; then
  expected+="
-rw-r--r-- root/root ./usr/share/lintian/overrides/korvex"
fi
expected+="
-rw-r--r-- root/root ./usr/share/man/man1/korvex-plot.1.gz
-rw-r--r-- root/root ./usr/share/man/man1/korvex.1.gz
-rwxr-xr-x root/root ./usr/bin/korvex
-rwxr-xr-x root/root ./usr/bin/korvex-plot"
expected=$(sort <<<"$expected")
[[ $files == "$expected" ]] || fail "files of the package:
$files
expected:
$expected"

# ---- unpacked into a scratch root ----------------------------------------------

ROOT=$WORK/root
dpkg -x "$DEB" "$ROOT"
PROGRAM=$ROOT/usr/bin/korvex
[[ -x $PROGRAM ]] || fail "no program in the unpacked package"

# ---- its dependencies --------------------------------------------------------

# A program linked statically (as the build does when the static libraries
# are at hand) loads no library, so the package depends on none; the terminal
# descriptions it reads belong to ncurses-base, which is essential and never
# named. A program linked to shared libraries depends on the packages of all
# of them. A static program has no NEEDED entry (ldd calls the hardened
# build's static-pie program "statically linked", a plain static one "not a
# dynamic executable").
if ! readelf -dW "$PROGRAM" | grep -q '(NEEDED)'; then
  DEPENDS=$(field Depends 2>/dev/null) || true
  [[ -z $DEPENDS ]] || fail "a static program's package depends on: $DEPENDS"
else
  DEPENDS=$(field Depends 2>/dev/null) || true
  [[ -n $DEPENDS ]] || fail "the package has no Depends field"
  # Each dependency is "name (>= version)" or a bare name.
  declare -A depends=()
  while IFS= read -r dependency; do
    [[ -n $dependency ]] || continue
    name=${dependency%% *}
    version=
    [[ $dependency =~ \(\>=\ ([^\)]+)\) ]] && version=${BASH_REMATCH[1]}
    depends[$name]=$version
  done < <(tr ',' '\n' <<<"$DEPENDS" | sed 's/^ *//; s/ *$//')

  # libstdc++ is linked in statically here too.
  [[ -v depends[libc6] ]] || fail "Depends lacks libc6: $DEPENDS"
  [[ -v depends[libncurses6] || -v depends[libncursesw6] ]] || fail "Depends lacks libncurses: $DEPENDS"
  [[ -v depends[libtinfo6] ]] || fail "Depends lacks libtinfo: $DEPENDS"

  # Every dependency is an installed package at a version that satisfies it.
  for name in "${!depends[@]}"; do
    installed=$(dpkg-query -W -f='${Version}' "$name" 2>/dev/null) || fail "dependency $name is no installed package"
    if [[ -n ${depends[$name]} ]]; then
      dpkg --compare-versions "$installed" ge "${depends[$name]}" ||
        fail "$name $installed does not satisfy >= ${depends[$name]}"
    fi
  done

  # The package owning a library file, trying the forms of the path dpkg may
  # have recorded on a merged-/usr system.
  owner_of() {
    local path=$1 real candidate
    real=$(realpath "$path")
    for candidate in "$path" "$real" "/usr$path" "${path#/usr}" "/usr$real" "${real#/usr}"; do
      if dpkg-query -S "$candidate" >"$WORK/owner" 2>/dev/null; then
        cut -d: -f1 "$WORK/owner" | head -1
        return
      fi
    done
    echo "(no package for $path)"
  }

  # Every library the unpacked program loads belongs to a package it depends on.
  ldd "$PROGRAM" >"$WORK/ldd" || fail "ldd failed on the unpacked program"
  grep -q 'not found' "$WORK/ldd" && fail "libraries missing: $(grep 'not found' "$WORK/ldd")"
  libraries=0
  while IFS= read -r library; do
    libraries=$((libraries + 1))
    package=$(owner_of "$library")
    [[ -v depends[$package] ]] || fail "$library comes from $package, which Depends ($DEPENDS) lacks"
  done < <(grep -o '/[^ ]*' "$WORK/ldd")
  ((libraries >= 4)) || fail "ldd showed only $libraries libraries: $(cat "$WORK/ldd")"
fi

version=$(env -i "$PROGRAM" --version) || fail "--version exited $?"
[[ $version == "korvex $VERSION" ]] || fail "--version printed '$version'"

# It runs: the main menu in stream mode, then choice 12.
status=0
(cd "$WORK" && printf '12\n' | env -u KORVEX_PRINTER "$PROGRAM" >"$WORK/run.out" 2>"$WORK/run.err") || status=$?
((status == 0)) || fail "the unpacked program exited $status: $(cat "$WORK/run.err")"
grep -qF "Exit to Operating Sys. - 12" "$WORK/run.out" || fail "no main menu from the unpacked program"

# The manual page is the project's, compressed.
gzip -t "$ROOT/usr/share/man/man1/korvex.1.gz" || fail "the manual page is no gzip file"
gzip -dc "$ROOT/usr/share/man/man1/korvex.1.gz" | cmp -s - "$SOURCE/docs/korvex.1" ||
  fail "the packaged manual page differs from docs/korvex.1"

# ---- its documentation -------------------------------------------------------

DOC=$ROOT/usr/share/doc/korvex
# The copyright file, in Debian's machine-readable form, grants the licence of
# LICENSE: its text (after the copyright line) with the form's indentation
# taken off is the licence's text.
COPYRIGHT=$DOC/copyright
head -1 "$COPYRIGHT" | grep -qF 'Format: https://www.debian.org/doc/packaging-manuals/copyright-format/1.0/' ||
  fail "the copyright file is not in Debian's machine-readable form: $(head -1 "$COPYRIGHT")"
grep -qx 'Copyright: 2026 The KORVEX authors' "$COPYRIGHT" || fail "the copyright file names no copyright holder"
grep -qF 'Copyright (c) 2026 The KORVEX authors' "$SOURCE/LICENSE" || fail "LICENSE names another copyright holder"
grep -q 'MIT licence' "$COPYRIGHT" || fail "the copyright file does not name the MIT licence"
awk '/^License: Expat$/ { inside = 1; next } inside && /^ / { line = substr($0, 2); print (line == "." ? "" : line); next } { inside = 0 }' \
  "$COPYRIGHT" >"$WORK/granted"
sed -n '/^Permission is hereby granted/,$p' "$SOURCE/LICENSE" >"$WORK/licence"
[[ -s $WORK/licence ]] || fail "LICENSE holds no MIT permission text"
diff -u "$WORK/licence" "$WORK/granted" >"$WORK/licence.diff" ||
  fail "the copyright file's licence text differs from LICENSE: $(cat "$WORK/licence.diff")"

# The changelog, compressed as Debian's are, in Debian's form: its latest
# entry is this version's, by the package's maintainer.
gzip -t "$DOC/changelog.gz" || fail "the changelog is no gzip file"
gzip -dc "$DOC/changelog.gz" >"$WORK/changelog"
cmp -s "$WORK/changelog" "$SOURCE/packaging/changelog" || fail "the packaged changelog differs from packaging/changelog"
[[ $(dpkg-parsechangelog -l "$WORK/changelog" -S Version) == "$(field Version)" ]] ||
  fail "the changelog's latest version is $(dpkg-parsechangelog -l "$WORK/changelog" -S Version), the package's $(field Version)"
[[ $(dpkg-parsechangelog -l "$WORK/changelog" -S Maintainer) == "$(field Maintainer)" ]] ||
  fail "the changelog's latest entry is by $(dpkg-parsechangelog -l "$WORK/changelog" -S Maintainer)"

# ---- lintian -------------------------------------------------------------------

# No error and no warning, but those its overrides give a reason for. Lintian
# warns on standard error when it runs as root; that is no finding.
lintian --fail-on error,warning "$DEB" >"$WORK/lintian" 2>"$WORK/lintian.err" ||
  fail "lintian finds (status $?):
$(cat "$WORK/lintian" "$WORK/lintian.err")"
if grep -q '^[EW]: ' "$WORK/lintian"; then
  fail "lintian finds: $(grep '^[EW]: ' "$WORK/lintian")"
fi

echo "package: $(basename "$DEB"), Depends: ${DEPENDS:-none}"
echo "package: lintian finds no error and no warning"
echo "package: all checks passed"
