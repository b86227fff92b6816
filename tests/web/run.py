#!/usr/bin/env python3
"""Runs the page's tests (tests/web/test_*.py, or the modules named) in
headless Chromium, against build-web/korvex.html and the native build/korvex
(or $KORVEX_WEB_PAGE and $KORVEX_BINARY). Exits 77, which ctest counts as
skipped, when the page has not been built (`make web`) or the browser and its
driver are not installed; with KORVEX_WEB_REQUIRED=1 (CI) that fails instead.

Usage: run.py [NAME...]   e.g. run.py test_dialogue test_forms.FormTest.test_downloads
"""
import os
import pathlib
import sys
import unittest

HERE = pathlib.Path(__file__).resolve().parent
sys.path.insert(0, str(HERE))

import support  # noqa: E402

SKIP = 77


def skip(reason):
    if os.environ.get("KORVEX_WEB_REQUIRED") == "1":
        print(f"failed: {reason}", file=sys.stderr)
        return 1
    print(f"skipped: {reason}")
    return SKIP


def main(argv):
    if not support.PAGE.exists():
        return skip(f"no page at {support.PAGE} (make web builds it)")
    try:
        import selenium  # noqa: F401
        import browser
        browser.find_chromium()
        browser.find_driver()
    except (ImportError, RuntimeError) as missing:
        return skip(f"{missing} (scripts/install-deps.sh --web installs the browser)")
    if not support.NATIVE.exists():
        print(f"no native program at {support.NATIVE}", file=sys.stderr)
        return 1
    names = argv or sorted(path.stem for path in HERE.glob("test_*.py"))
    suite = unittest.TestSuite()
    for name in names:
        suite.addTests(unittest.defaultTestLoader.loadTestsFromName(name))
    result = unittest.TextTestRunner(verbosity=2).run(suite)
    return 0 if result.wasSuccessful() else 1


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
