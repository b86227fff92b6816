#!/usr/bin/env bash
# Installs the Debian packages KORVEX needs to build and test, when any is missing.
# As root it uses apt-get directly, otherwise sudo when present; failing both it
# prints exactly which packages to install. With --bench it adds what the
# benchmarks need (`make bench`): Google Benchmark and GNU time. With --ci it
# adds what CI's stages beyond `make test` need: clang with libFuzzer and its
# sanitizer runtimes (libclang-rt-14-dev), llvm for readable sanitizer reports,
# clang-tidy, cppcheck and binutils' readelf (GCC's sanitizer runtimes come
# with g++).
set -euo pipefail

packages=(g++ cmake make pkg-config libncurses-dev libgtest-dev tmux dpkg-dev groff-base mandoc)
case "${1:-}" in
  --bench) packages+=(libbenchmark-dev time) ;;
  --ci) packages+=(clang libclang-rt-14-dev llvm clang-tidy cppcheck binutils) ;;
esac
missing=()
for p in "${packages[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed'; then
    missing+=("$p")
  fi
done
[ ${#missing[@]} -eq 0 ] && exit 0

echo "korvex: installing ${missing[*]}" >&2
if [ "$(id -u)" -eq 0 ]; then
  run=()
elif command -v sudo >/dev/null 2>&1 && { sudo -n true 2>/dev/null || [ -t 0 ]; }; then
  run=(sudo)
else
  echo "korvex: please install these Debian packages: ${missing[*]}" >&2
  echo "  sudo apt-get install ${missing[*]}" >&2
  exit 1
fi
export DEBIAN_FRONTEND=noninteractive
"${run[@]}" apt-get update -q </dev/null
"${run[@]}" apt-get install -y -q --no-install-recommends "${missing[@]}" </dev/null
