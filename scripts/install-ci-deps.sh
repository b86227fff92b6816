#!/usr/bin/env bash
# Installs what CI's stages beyond `make test` need, when any is missing:
# clang with libFuzzer and its sanitizer runtimes (libclang-rt-14-dev), llvm
# for readable sanitizer reports, clang-tidy and cppcheck. GCC's sanitizer
# runtimes come with g++. As root it uses apt-get, otherwise sudo.
set -euo pipefail

packages=(clang libclang-rt-14-dev llvm clang-tidy cppcheck binutils)
missing=()
for p in "${packages[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed'; then
    missing+=("$p")
  fi
done
[ ${#missing[@]} -eq 0 ] && exit 0

echo "korvex: installing ${missing[*]}" >&2
run=()
[ "$(id -u)" -eq 0 ] || run=(sudo)
export DEBIAN_FRONTEND=noninteractive
"${run[@]}" apt-get update -q </dev/null
"${run[@]}" apt-get install -y -q --no-install-recommends "${missing[@]}" </dev/null
