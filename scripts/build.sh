#!/usr/bin/env bash
# Builds CMake targets in a configured build folder with short output: the
# compiler's warnings and errors as they come, then one line that says what was
# built, or what failed. The build's progress lines and make's "Entering
# directory" lines are left out; the whole output is kept in BUILD/build.log.
# Usage: scripts/build.sh BUILD JOBS [TARGET...]   (no target: the default, all)
set -euo pipefail

build=${1:?usage: $0 BUILD JOBS [TARGET...]}
jobs=${2:?usage: $0 BUILD JOBS [TARGET...]}
shift 2
targets=()
(($# == 0)) || targets=(--target "$@")
log=$build/build.log

# Lines that only show progress, and make's notes on its own recursion: on a
# failure the rule that failed (a file's, in a build.make) stays, the rules
# above it that fail in turn go.
noise='^(\[ *[0-9]+%\] |Consolidate compiler generated dependencies of target |Scanning dependencies of target |g?make(\[[0-9]+\])?: (Entering|Leaving) directory |g?make(\[[0-9]+\])?: Nothing to be done for |g?make(\[[0-9]+\])?: warning: (-j[0-9]* forced in submake|jobserver unavailable)|g?make(\[[0-9]+\])?: \*\*\* \[(CMakeFiles/Makefile2|Makefile):[0-9]+: [^]]*\] Error [0-9]+$)'

# With pipefail the pipeline's status is the build's: the filter never fails.
status=0
cmake --build "$build" -j "$jobs" "${targets[@]}" 2>&1 | tee "$log" | { grep -Ev "$noise" || true; } ||
  status=$?

compiled=$(grep -cE '^\[ *[0-9]+%\] Building ' "$log" || true)
files="$compiled files"
((compiled != 1)) || files="1 file"
# The programs linked anew, as the build folder names them.
linked=$(sed -nE 's/^\[ *[0-9]+%\] Linking [A-Z]+ executable (.*)$/\1/p' "$log" | sed "s|^|$build/|" |
  paste -sd, - | sed 's/,/, /g')

if ((status != 0)); then
  echo "korvex: the build failed (the whole output is in $log)" >&2
  exit "$status"
fi
if [[ -n $linked ]]; then
  echo "korvex: built $linked ($files compiled)"
elif grep -E '^\[ *[0-9]+%\] ' "$log" | grep -qvE '^\[ *[0-9]+%\] Built target '; then
  echo "korvex: updated $build$( ((compiled == 0)) || echo " ($files compiled)")"
else
  echo "korvex: $build is up to date"
fi
