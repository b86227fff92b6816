#!/usr/bin/env bash
# Runs the test suite of a built folder with ctest, with short output: each
# test that fails (with its output) as it fails, then ctest's summary. The
# lines of the tests that start and pass are left out of the terminal; the
# whole output, with every test's time, is kept in BUILD/test.log.
# Usage: scripts/run-tests.sh BUILD JOBS [CTEST OPTION...]
set -euo pipefail

build=${1:?usage: $0 BUILD JOBS [CTEST OPTION...]}
jobs=${2:?usage: $0 BUILD JOBS [CTEST OPTION...]}
shift 2
log=$build/test.log

noise='^( +Start +[0-9]+: | *[0-9]+/[0-9]+ Test +#[0-9]+: .* Passed +[0-9.]+ sec$|Test project |Internal ctest changing into directory: )'

# With pipefail the pipeline's status is ctest's: the filter never fails.
status=0
ctest --test-dir "$build" --output-on-failure -j "$jobs" "$@" 2>&1 | tee "$log" |
  { grep -Ev "$noise" || true; } || status=$?
((status == 0)) || echo "korvex: tests failed (the whole output is in $log)" >&2
exit "$status"
