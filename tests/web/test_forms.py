"""The commands as forms: one form per command of the table with its
options' units and words; a design shows the command's rows, verdict and
message; a field the command refuses is marked with its usage message, with
nothing computed; Download JSON and CSV are --json's and --csv's output; a
hard copy reaches the page's printer as --print writes it."""
import json
import tempfile
import unittest

from selenium.webdriver.common.keys import Keys
from selenium.webdriver.support.ui import Select

import browser
import support

SECONDARY = {"length": "20", "diameter": "5", "gauge": "24"}
# An accepted design of each command that draws, by the command's name.
DRAWN_EXAMPLES = {
    "secondary": SECONDARY,
    "primary": {"frequency": "200", "capacitance": "0.01", "secondary-diameter": "6",
                "conductor-diameter": "0.25", "spacing": "0.25", "clearance": "0.75"},
    "mmc": {"capacitance": "0.04", "peak-volts": "11312", "unit-capacitance": "0.15", "unit-voltage": "2000"},
    "coil": dict(SECONDARY, voltage="15000", transformer="neon", current="60", **{
        "conductor-diameter": ".25", "spacing": ".25", "clearance": ".5"}),
}


class FormTest(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        cls.downloads = tempfile.TemporaryDirectory(prefix="korvex-downloads-")
        cls.context = browser.chromium(downloads=cls.downloads.name)
        cls.driver = cls.context.__enter__()

    @classmethod
    def tearDownClass(cls):
        cls.context.__exit__(None, None, None)
        cls.downloads.cleanup()

    def setUp(self):
        browser.open_page(self.driver, browser.page_url(support.PAGE))
        self.commands = self.driver.execute_async_script("korvex.commands().then(arguments[0]);")

    def form(self, name):
        Select(self.driver.find_element("id", "command-choice")).select_by_value(name)
        return self.driver.find_element("css selector", f'form.command[data-command="{name}"]')

    def command_words(self, command, name):
        return next(option["words"] for option in command["options"] if option["name"] == name)

    def fill(self, form, values):
        for name, value in values.items():
            field = form.find_element("css selector", f'[name="{name}"]')
            if field.tag_name == "select":
                Select(field).select_by_value(value)
            elif field.get_attribute("type") == "checkbox":
                if field.is_selected() != bool(value):
                    field.click()
            else:
                field.clear()
                field.send_keys(value)

    def design(self, form):
        before = form.get_attribute("data-designs") or "0"
        form.find_element("css selector", "[data-action=design]").click()
        self.driver.execute_async_script(
            "const [form, before, done] = arguments;"
            "const wait = () => (form.dataset.designs || '0') !== before ? done(true) : setTimeout(wait, 5);"
            "wait();", form, before)

    def text(self, form, selector):
        return self.driver.execute_script("return arguments[0].querySelector(arguments[1]).textContent;",
                                          form, selector)

    def test_a_form_for_every_command_with_its_options(self):
        choices = [option.get_attribute("value") for option in
                   Select(self.driver.find_element("id", "command-choice")).options]
        self.assertEqual(choices, [command["name"] for command in self.commands])
        for command in self.commands:
            form = self.form(command["name"])
            self.assertTrue(form.is_displayed())
            for option in command["options"]:
                row = form.find_element("css selector", f'.field[data-option="{option["name"]}"]')
                field = row.find_element("css selector", f'[name="{option["name"]}"]')
                if option["kind"] == "word":
                    words = [o.get_attribute("value") for o in Select(field).options if o.get_attribute("value")]
                    self.assertEqual(words, option["words"])
                elif option["kind"] == "number":
                    unit = row.find_element("css selector", ".unit").get_attribute("textContent")
                    self.assertEqual(unit, option["unit"])
                # A question asked only after one answer of a word option shows with that answer.
                if option["only_with"]:
                    owner = form.find_element("css selector", f'[name="{option["only_with"]["option"]}"]')
                    Select(owner).select_by_value(option["only_with"]["word"])
                    self.assertTrue(row.is_displayed(), option["name"])
                    other = [word for word in self.command_words(command, option["only_with"]["option"])
                             if word != option["only_with"]["word"]]
                    if other:
                        Select(owner).select_by_value(other[0])
                        self.assertFalse(row.is_displayed(), option["name"])

    def test_a_design_shows_the_commands_rows_verdict_and_message(self):
        cases = [SECONDARY, dict(SECONDARY, length="30"), dict(SECONDARY, gauge="25"),
                 dict(SECONDARY, length="10", gauge="30")]
        form = self.form("secondary")
        for values in cases:
            args = ["secondary"] + [word for name, value in values.items() for word in (f"--{name}", value)]
            want = support.run_native(args)
            verdict = json.loads(support.run_native(args + ["--json"])["stdout"])["verdict"]
            with self.subTest(values=values):
                self.fill(form, values)
                self.design(form)
                self.assertEqual(self.text(form, ".report"), want["stdout"])
                self.assertEqual(self.text(form, ".message"), want["stderr"])
                shown = form.find_element("css selector", ".verdict")
                self.assertEqual(shown.get_attribute("data-status"), str(want["status"]))
                self.assertEqual(shown.get_attribute("data-key"), verdict)
                self.assertIn("Accepted" if want["status"] == 0 else "Refused", shown.text)

    def test_a_refused_field_is_marked_with_the_usage_message(self):
        form = self.form("secondary")
        for name, value in (("length", "0"), ("diameter", "-5"), ("gauge", "abc")):
            values = dict(SECONDARY, **{name: value})
            args = ["secondary"] + [word for key, text in values.items() for word in (f"--{key}", text)]
            want = support.run_native(args)
            self.assertEqual(want["status"], 64)
            message = "\n".join(line for line in want["stderr"].split("\n") if line and not line.startswith("Try "))
            with self.subTest(field=name):
                self.fill(form, values)
                # Marked as it is typed, before any design.
                shown = self.driver.execute_async_script(
                    "const [row, message, done] = arguments; const until = performance.now() + 5000;"
                    "const wait = () => { const text = row.querySelector('.refusal').textContent;"
                    "  (row.classList.contains('refused') && text === message) || performance.now() > until"
                    "    ? done(text) : setTimeout(wait, 10); }; wait();",
                    form.find_element("css selector", f'.field[data-option="{name}"]'), message)
                self.assertEqual(shown, message)
                self.design(form)
                self.assertEqual(self.text(form, ".report"), "")
                self.assertEqual(self.text(form, ".verdict"), "")
                self.fill(form, SECONDARY)

    def test_downloads_are_the_commands_json_and_csv(self):
        form = self.form("secondary")
        for values in (SECONDARY, dict(SECONDARY, length="30"), dict(SECONDARY, length="10:30:10")):
            self.fill(form, values)
            args = ["secondary"] + [word for name, value in values.items() for word in (f"--{name}", value)]
            for kind in ("json", "csv"):
                with self.subTest(values=values, kind=kind):
                    form.find_element("css selector", f"[data-action={kind}]").click()
                    got = browser.wait_for_download(self.downloads.name, f"secondary.{kind}")
                    self.assertEqual(got.decode(), support.run_native(args + [f"--{kind}"])["stdout"])

    def test_a_hard_copy_goes_to_the_pages_printer(self):
        form = self.form("secondary")
        self.fill(form, SECONDARY)
        form.find_element("css selector", "input[name=print]").click()
        self.design(form)
        args = ["secondary"] + [word for name, value in SECONDARY.items() for word in (f"--{name}", value)]
        sheet = support.run_native(args + ["--print"])["files"]["KORVEX.PRN"]
        self.assertEqual(self.driver.execute_script("return korvex.printer.text();"), sheet)

    def test_the_drawing_is_the_commands_svg(self):
        drawn = [command for command in self.commands if "--drawing" in command["help"]]
        if not drawn:
            self.skipTest("no command of the table draws")
        for command in drawn:
            self.assertIn(command["name"], DRAWN_EXAMPLES, "a design to draw for each command with --drawing")
            values = DRAWN_EXAMPLES[command["name"]]
            name = "-".join(command["words"]) + ".svg"
            args = command["words"] + [word for key, value in values.items() for word in (f"--{key}", value)]
            want = support.run_native(args + ["--drawing", name])["files"][name]
            with self.subTest(command=command["name"]):
                form = self.form(command["name"])
                self.fill(form, values)
                self.design(form)
                shown = self.driver.execute_script(
                    "const svg = arguments[0].querySelector('.drawing svg');"
                    "return svg && [svg.getAttribute('width'), svg.getAttribute('height'), svg.getAttribute('viewBox')];",
                    form)
                self.assertIsNotNone(shown, "the drawing is shown")
                form.find_element("css selector", "[data-action=svg]").click()
                self.assertEqual(browser.wait_for_download(self.downloads.name, name).decode(), want)


if __name__ == "__main__":
    unittest.main()
