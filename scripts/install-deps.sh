#!/usr/bin/env bash
# Installs the Debian packages KORVEX needs, when any is missing: the base set
# covers `make`, `make run`, `make test`, `make install` and `make package` on
# a minimal Debian with nothing but make, g++ and git (scripts/fresh-machine.sh
# proves it). As root it uses apt-get directly, otherwise sudo when present;
# failing both it prints exactly which packages to install. apt-get's output
# goes to a log that is shown only when it fails.
#
# The base set, by what needs it:
#   build:   g++ cmake make pkg-config libncurses-dev; the header-only
#            libraries libcli11-dev (command line), nlohmann-json3-dev (JSON),
#            libfmt-dev (formatting) and libeigen3-dev (the field model's
#            dense solves), installed ahead of their first use
#   tests:   libgtest-dev; tmux (real-terminal tests); groff-base and mandoc
#            (the manual page); binutils' readelf (the hardening checks) and
#            strip (make install);
#            jq, libxml2-utils (xmllint) and librsvg2-bin (rsvg-convert), for
#            checks of JSON, XML and SVG output, also ahead of their first use;
#            libpng-dev, to read the drawings' renderings back
#   package: dpkg-dev (dpkg-shlibdeps), file (CPack's Debian generator), lintian
# With --bench it adds what the benchmarks need (`make bench`): Google
# Benchmark, GNU time, and valgrind for bench/sweep_allocations.sh. With
# --plot it adds gnuplot (gnuplot-nox, no X), for scripts/plot-sweep.sh only. With --ci it adds what CI's stages beyond
# `make test` need: clang with libFuzzer and its sanitizer runtimes
# (libclang-rt-14-dev), llvm for readable sanitizer reports, clang-tidy,
# cppcheck and clang-format (scripts/check-format.sh; GCC's sanitizer
# runtimes come with g++). With --web it adds what
# `make web` and the page's tests need: emscripten (em++, with its clang, lld,
# binaryen and node), Debian's python3 (it puts the page together), and
# chromium, chromium-driver and python3-selenium (headless browser tests),
# and npm where there is none (it installs axe-core for the tests).
set -euo pipefail

packages=(g++ cmake make pkg-config libncurses-dev libcli11-dev nlohmann-json3-dev libfmt-dev libeigen3-dev python3-jsonschema
          libgtest-dev tmux groff-base mandoc binutils jq libxml2-utils librsvg2-bin libpng-dev
          dpkg-dev file lintian)
case "${1:-}" in
  --bench) packages+=(libbenchmark-dev time valgrind) ;;
  --plot) packages+=(gnuplot-nox) ;;
  --ci) packages+=(clang libclang-rt-14-dev llvm clang-tidy cppcheck clang-format) ;;
  --web) packages+=(emscripten python3 chromium chromium-driver python3-selenium)
         # npm installs the page tests' accessibility checker (tests/web/package.json); a node
         # that is not Debian's (nodesource's) brings its own npm, which Debian's would conflict with.
         command -v npm >/dev/null 2>&1 || packages+=(npm) ;;
  "") ;;
  *) echo "usage: $0 [--bench | --plot | --ci | --web]" >&2; exit 64 ;;
esac
missing=()
for p in "${packages[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed'; then
    missing+=("$p")
  fi
done
[ ${#missing[@]} -eq 0 ] && exit 0

if [ "$(id -u)" -eq 0 ]; then
  run=()
elif command -v sudo >/dev/null 2>&1 && { sudo -n true 2>/dev/null || [ -t 0 ]; }; then
  run=(sudo)
else
  echo "korvex: please install these Debian packages: ${missing[*]}" >&2
  echo "  sudo apt-get install ${missing[*]}" >&2
  exit 1
fi
echo "korvex: installing ${missing[*]}" >&2
log=$(mktemp "${TMPDIR:-/tmp}/korvex-apt.XXXXXX")
export DEBIAN_FRONTEND=noninteractive
if ! { "${run[@]}" apt-get update -q &&
       "${run[@]}" apt-get install -y -q --no-install-recommends "${missing[@]}"; } </dev/null >"$log" 2>&1; then
  cat "$log" >&2
  echo "korvex: apt-get failed (its output above, also in $log)" >&2
  exit 1
fi
rm -f "$log"
echo "korvex: installed the ${#missing[@]} packages and what they depend on" >&2
