#!/usr/bin/env bash
# Checks the C++ sources against .clang-format: prints what clang-format
# would change in each file that differs, and fails when any does. With --fix
# it rewrites those files instead. Without FILE arguments it checks every
# tracked source of src/, tests/, bench/ and fuzz/.
# Usage: scripts/check-format.sh [--fix] [FILE...]
set -euo pipefail
cd "$(dirname "$0")/.."

fix=false
if [[ ${1:-} == --fix ]]; then
  fix=true
  shift
fi
command -v clang-format >/dev/null || {
  echo "check-format.sh: clang-format is needed (scripts/install-deps.sh --ci installs it)" >&2
  exit 1
}
if (($# > 0)); then
  files=("$@")
else
  mapfile -t files < <(git ls-files '*.cpp' '*.h' | grep -E '^(src|tests|bench|fuzz)/')
fi

differ=0
for file in "${files[@]}"; do
  if $fix; then
    clang-format -i "$file"
  elif ! clang-format "$file" | diff -u --label "$file" --label "$file (clang-format)" "$file" -; then
    differ=$((differ + 1))
  fi
done
if ((differ > 0)); then
  echo "check-format.sh: $differ of ${#files[@]} files differ from .clang-format (scripts/check-format.sh --fix FILE... rewrites them)" >&2
  exit 1
fi
$fix || echo "check-format.sh: ${#files[@]} files as .clang-format lays them out" >&2
