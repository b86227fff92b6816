#!/usr/bin/env bash
# The whole test suite, program included (but not the Debian package test),
# built with AddressSanitizer and UndefinedBehaviorSanitizer (LeakSanitizer
# with it; and the two floating-point checks that -fsanitize=undefined leaves
# out: a float converted to an integer that cannot hold it, and a division by
# zero) and run with ctest. Any
# report aborts the process that made it, and is also written to a log file
# under the build directory: the script fails when one exists.
# Usage: scripts/sanitize-tests.sh   (build directory: $SANITIZE_BUILD or build-sanitize)
set -euo pipefail
cd "$(dirname "$0")/.."

build=$(realpath -m "${SANITIZE_BUILD:-build-sanitize}")
sanitizers="-fsanitize=address,undefined,float-cast-overflow,float-divide-by-zero -fno-sanitize-recover=all"
# A fully static link (KORVEX_STATIC, where the build offers one) cannot take
# the sanitizer runtimes. GCC's instrumentation makes -Wmaybe-uninitialized
# report false positives inside the standard library (std::regex, std::function),
# as its manual warns: that warning alone is left to the ordinary build.
cmake --no-warn-unused-cli -S . -B "$build" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DKORVEX_WERROR=ON \
  -DKORVEX_STATIC=OFF -DCMAKE_CXX_FLAGS="$sanitizers -fno-omit-frame-pointer -Wno-maybe-uninitialized" \
  -DCMAKE_EXE_LINKER_FLAGS="$sanitizers" >/dev/null
cmake --build "$build" -j "$(nproc)"

reports=$build/sanitizer-reports
rm -rf "$reports"
mkdir -p "$reports"
export ASAN_OPTIONS="abort_on_error=1:detect_leaks=1:strict_string_checks=1:detect_stack_use_after_return=1:check_initialization_order=1:strict_init_order=1:log_path=$reports/asan"
export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1:abort_on_error=1:log_path=$reports/ubsan"
status=0
# Everything but the Debian package test: an instrumented program's package
# depends on the sanitizer runtimes, and is no package anyone installs.
ctest --test-dir "$build" --output-on-failure -j "$(nproc)" -E '^install\.package$' || status=$?
if compgen -G "$reports/*" >/dev/null; then
  echo "sanitizer reports:" >&2
  cat "$reports"/* >&2
  exit 1
fi
exit "$status"
