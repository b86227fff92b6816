#!/usr/bin/env python3
"""Runs the page's tests (tests/web/test_*.py, or the modules named) in
headless Chromium, against build-web/korvex.html and the native build/korvex
(or $KORVEX_WEB_PAGE and $KORVEX_BINARY). Exits 77, which ctest counts as
skipped, when the page has not been built (`make web`) or the browser and its
driver are not installed.

Usage: run.py [MODULE...]      e.g. run.py test_dialogue
"""
import importlib
import pathlib
import shutil
import sys
import unittest

HERE = pathlib.Path(__file__).resolve().parent
sys.path.insert(0, str(HERE))

import support  # noqa: E402

SKIP = 77


def main(argv):
    if not support.PAGE.exists():
        print(f"skipped: no page at {support.PAGE} (make web builds it)")
        return SKIP
    try:
        import selenium  # noqa: F401
        import browser
        browser.find_chromium()
        browser.find_driver()
    except (ImportError, RuntimeError) as missing:
        print(f"skipped: {missing} (scripts/install-deps.sh --web installs the browser)")
        return SKIP
    if not support.NATIVE.exists():
        print(f"no native program at {support.NATIVE}", file=sys.stderr)
        return 1
    names = argv or sorted(path.stem for path in HERE.glob("test_*.py"))
    suite = unittest.TestSuite()
    for name in names:
        suite.addTests(unittest.defaultTestLoader.loadTestsFromModule(importlib.import_module(name)))
    result = unittest.TextTestRunner(verbosity=2).run(suite)
    return 0 if result.wasSuccessful() else 1


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
