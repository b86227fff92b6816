#!/usr/bin/env bash
# `make web`: build-web/korvex.html, the whole program as one page, with
# Debian's emscripten. Usage: build-web.sh BUILD_DIR JOBS
# Debian's em++ runs its JavaScript tools with `node`; a node that is not
# Debian's (nodesource's, say) does not look in /usr/share/nodejs, where the
# tools' modules (acorn) are, so NODE_PATH points there when it is missing.
set -euo pipefail
cd "$(dirname "$0")/.."
build=${1:-build-web}
jobs=${2:-2}
if [ -d /usr/share/nodejs ] && ! node -e 'require("acorn")' >/dev/null 2>&1; then
  export NODE_PATH=/usr/share/nodejs${NODE_PATH:+:$NODE_PATH}
fi
mkdir -p "$build"
log="$build/build.log"
: >"$log"
run() {
  if ! "$@" >>"$log" 2>&1; then
    grep -E 'error|Error|warning' "$log" | head -40 >&2 || tail -40 "$log" >&2
    echo "korvex: the page's build failed (the whole output in $log)" >&2
    exit 1
  fi
}
run emcmake cmake -S web -B "$build/wasm" -DCMAKE_BUILD_TYPE=Release
run cmake --build "$build/wasm" -j "$jobs"
grep -E 'warning:' "$log" >&2 || true
run /usr/bin/python3 web/assemble.py "$build/wasm" "$build/korvex.html"
# The page tests' own dependency, axe-core (the accessibility checker they
# run in the page), exactly as tests/web/package-lock.json pins it, into the
# build folder: a test dependency only, nothing of it goes into the page.
if command -v npm >/dev/null 2>&1; then
  mkdir -p "$build/test-node"
  cp tests/web/package.json tests/web/package-lock.json "$build/test-node/"
  if ! (cd "$build/test-node" && npm ci --no-audit --no-fund --ignore-scripts) >>"$log" 2>&1; then
    echo "korvex: npm could not install axe-core for the page's tests (see $log)" >&2
  fi
else
  echo "korvex: no npm, so no axe-core: the page's accessibility test will be skipped" >&2
fi
size=$(stat -c %s "$build/korvex.html")
echo "korvex: built $build/korvex.html ($size bytes)"
