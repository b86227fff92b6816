#!/usr/bin/env bash
# clang-tidy (the checks in .clang-tidy, tests/.clang-tidy) and cppcheck over
# the program, the tests and the fuzz targets. Either one's finding fails.
# A false positive is suppressed at its line, with a comment that says why.
# Usage: scripts/static-analysis.sh   (build directory: $ANALYSIS_BUILD or build-analysis)
set -euo pipefail
cd "$(dirname "$0")/.."

build=$(realpath -m "${ANALYSIS_BUILD:-build-analysis}")
# Configured only, for its compile_commands.json: with clang, so that the
# fuzz targets are in it too.
CC=clang CXX=clang++ cmake --no-warn-unused-cli -S . -B "$build" -DKORVEX_FUZZ=ON -DKORVEX_TESTS=ON \
  -DKORVEX_STATIC=OFF >/dev/null

# The browser page's own sources (src/*/page/) are built by emscripten only
# (web/CMakeLists.txt), so this compile database has no flags for them.
mapfile -t sources < <(git ls-files 'src/*.cpp' 'tests/*.cpp' 'fuzz/*.cpp' ':!src/*/page/*')
echo "clang-tidy: ${#sources[@]} files" >&2
printf '%s\n' "${sources[@]}" | xargs -P "$(nproc)" -n 1 clang-tidy -p "$build" --quiet 2>/dev/null

echo "cppcheck" >&2
cppcheck --project="$build/compile_commands.json" --library=googletest --library=posix \
  --enable=warning,performance,portability --inline-suppr --suppress=missingIncludeSystem \
  --error-exitcode=1 -j "$(nproc)" --quiet
echo "static analysis: clean" >&2
