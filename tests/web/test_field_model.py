"""The field model in the page: `korvex secondary --model field` and `korvex
coil --model field` through korvex.run give the native program's bytes, bare
and with each top-load, under a ceiling, in every output form, in a sweep
and where the field model or the formula before it refuses. The page's
WebAssembly has its own libc++ and its own floating point code paths for the
elliptic integrals and the dense solves, so the digits are compared whole."""
import unittest

import browser
import support

SECONDARY = ["secondary", "--model", "field", "--length", "20", "--diameter", "5", "--gauge", "24"]
COIL = ["coil", "--model", "field", "--length", "20", "--diameter", "5", "--gauge", "24", "--voltage", "15000",
        "--transformer", "neon", "--current", "60", "--capacitance", "0.02", "--conductor-diameter", ".25", "--spacing", ".25",
        "--clearance", ".5"]

TABLE = [
    SECONDARY,
    SECONDARY + ["--json"],
    SECONDARY + ["--csv"],
    SECONDARY + ["--toroid", "24,6"],
    SECONDARY + ["--toroid", "24,6", "--json"],
    SECONDARY + ["--sphere", "10", "--topload-height", "8", "--ceiling", "60", "--json"],
    SECONDARY + ["--base-height", "30", "--resolution", "96", "--toroid=18,4"],
    ["secondary", "--model", "field", "--length", "60", "--diameter", "6", "--turns", "1700", "--wire-diameter",
     "0.03", "--base-height", "20", "--json"],
    SECONDARY + ["--length", "15,20", "--gauge", "24,26", "--toroid", "24,6", "--csv"],
    # Refusals: the field model's own, the formula's before it, the command line's.
    SECONDARY + ["--toroid", "24,13", "--json"],
    SECONDARY + ["--ceiling", "30"],
    ["secondary", "--model", "field", "--length", "30", "--diameter", "5", "--gauge", "24", "--json"],
    SECONDARY + ["--toroid", "24"],
    SECONDARY + ["--resolution", "300"],
    COIL + ["--toroid", "24,6"],
    COIL + ["--toroid", "24,6", "--json"],
    COIL + ["--toroid", "24,6", "--primary-height", "2", "--csv"],
    COIL + ["--sphere", "12", "--streamers"],
    COIL,
    COIL + ["--capacitance", "0.0075", "--toroid", "24,6", "--json"],  # no primary of 15 turns resonates
]


class FieldModelTest(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        cls.context = browser.chromium()
        cls.driver = cls.context.__enter__()
        browser.open_page(cls.driver, browser.page_url(support.PAGE))

    @classmethod
    def tearDownClass(cls):
        cls.context.__exit__(None, None, None)

    def test_the_page_gives_the_native_bytes(self):
        for args in TABLE:
            got = browser.run(self.driver, args)
            want = support.run_native(args)
            with self.subTest(args=args):
                self.assertEqual(got, want)
                # Not two empty runs alike: every line names a design or a refusal.
                self.assertTrue(want["stdout"] or want["stderr"])

    def test_the_coil_prints_the_coupling(self):
        got = browser.run(self.driver, COIL + ["--toroid", "24,6"])
        self.assertEqual(got["status"], 0, got["stderr"])
        self.assertIn("The coupling coefficient k is", got["stdout"])
        self.assertIn("The top-load, a 6 X 24 in. toroid, has", got["stdout"])


if __name__ == "__main__":
    unittest.main()
