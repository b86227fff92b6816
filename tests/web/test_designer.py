"""The designer, the page's first view: its result is `korvex coil --json`
of the same inputs (a table of coils, a hundred random ones, and fields
typed key by key); a refused input is marked at its field with the
command's message (and its suggestion, where the command makes one, which
applied gives an accepted design); the unit switch leaves the design as it
is; Open, Save and Share round trips, with the command line on the other
end; the drawing, the printed sheets and the sweep are the command's."""
import json
import os
import pathlib
import random
import re
import tempfile
import unittest

from selenium.webdriver.common.keys import Keys

import browser
import support

START = {"length": 24, "diameter": 6, "gauge": 22, "voltage": 15000, "transformer": "neon", "current": 60,
         "gap": "fixed", "conductor_diameter": 0.25, "spacing": 0.25, "clearance": 0.5}

COILS = [
    START,
    dict(START, gap="rotary", fast_breaks=True),
    dict(START, transformer="pole", va=1500, current=None, voltage=10000),
    dict(START, capacitance=0.01, measured_frequency=190),
    dict(START, streamers=True, spark_length=30),
    dict(START, length=20, diameter=5, gauge=24),
    dict(START, length=40),                          # the aspect ratio refused
    dict(START, gauge=23),                           # no such gauge
    dict(START, spacing=2),                          # spacing out of the primary's range
    dict(START, capacitance=0.0001),                 # the primary cannot resonate
    dict(START, model="field"),                      # the field model, with the chart's toroid
    dict(START, model="field", toroid_major=24, toroid_minor=6, base_height=30, primary_height=2),
    dict(START, model="field", sphere=10, topload_height=3, streamers=True),
    dict(START, unit_capacitance=0.15, unit_voltage=2000),  # a bank of film capacitors
]


def random_coil(rng):
    coil = {"length": round(rng.uniform(4, 40), 2), "diameter": round(rng.uniform(2, 12), 2),
            "gauge": rng.choice([10, 12, 14, 16, 18, 20, 22, 24, 26, 28, 30, 21]),
            "voltage": rng.choice([4000, 6000, 9000, 12000, 15000, 20000]),
            "gap": rng.choice(["fixed", "rotary"]), "transformer": rng.choice(["neon", "pole"]),
            "conductor_diameter": round(rng.uniform(0.1, 0.6), 3), "spacing": round(rng.uniform(0.2, 1.1), 3),
            "clearance": round(rng.uniform(0.25, 2), 2)}
    if coil["transformer"] == "neon":
        coil["current"] = rng.choice([15, 30, 60, 90, 120])
    else:
        coil["va"] = rng.choice([500, 1000, 2500, 5000])
    if coil["gap"] == "rotary" and rng.random() < 0.5:
        coil["fast_breaks"] = True
    if rng.random() < 0.3:
        coil["capacitance"] = round(rng.uniform(0.002, 0.05), 4)
    if rng.random() < 0.2:
        coil["measured_frequency"] = round(rng.uniform(80, 400), 1)
    if rng.random() < 0.2:
        coil["streamers"] = True
        if rng.random() < 0.5:
            coil["spark_length"] = round(rng.uniform(6, 60), 1)
    return coil


def native_coil(inputs, *extra):
    """`korvex coil --inputs FILE --json` of the inputs: the object, or None when it printed none."""
    given = {"coil.json": json.dumps({"inputs": {k: v for k, v in inputs.items() if v is not None}})}
    done = support.run_native(["coil", "--inputs", "coil.json", "--json", *extra], given=given)
    lines = done["stdout"].splitlines()
    return (json.loads(lines[0]) if len(lines) == 1 else None), done


class DesignerPage:
    """What the tests at both sizes share: a browser on the designer."""
    width, height, touch = 1280, 800, False

    @classmethod
    def setUpClass(cls):
        cls.downloads = tempfile.TemporaryDirectory(prefix="korvex-downloads-")
        cls.context = browser.chromium(cls.width, cls.height, downloads=cls.downloads.name)
        cls.driver = cls.context.__enter__()
        if cls.touch:
            browser.phone(cls.driver, cls.width, cls.height)

    @classmethod
    def tearDownClass(cls):
        cls.context.__exit__(None, None, None)
        cls.downloads.cleanup()

    def setUp(self):
        browser.open_page(self.driver, browser.page_url(support.PAGE), view="designer")

    def set(self, inputs):
        return self.driver.execute_async_script(
            "const [inputs, done] = arguments; korvex.designer.set(inputs).then(done, e => done({error: String(e)}));",
            {k: v for k, v in inputs.items() if v is not None})

    def settled(self):
        return self.driver.execute_async_script("korvex.designer.settled().then(arguments[0]);")

    def field(self, key):
        return self.driver.find_element("css selector", f'#designer-form [name="{key}"]')

    def type_into(self, key, text):
        field = self.field(key)
        field.send_keys(Keys.CONTROL, "a")
        field.send_keys(Keys.BACKSPACE)
        field.send_keys(text)
        return self.settled()

    # ---- No sideways scroll, no text cut off ------------------------------------------

    def layout_faults(self):
        """Elements on display that reach past the window's width, or whose text
        does not fit their box (for a box that scrolls by itself: none)."""
        return self.driver.execute_script("""
            const faults = [];
            const width = document.documentElement.clientWidth;
            if (document.documentElement.scrollWidth > width) faults.push(`page scrolls: ${document.documentElement.scrollWidth} > ${width}`);
            const probe = document.createElement('span');
            probe.style.cssText = 'position:absolute;visibility:hidden;white-space:pre';
            document.body.appendChild(probe);
            for (const el of document.querySelectorAll('body *')) {
              if (el === probe || el.closest('#print-area') || el.closest('svg')) continue;
              const style = getComputedStyle(el);
              if (style.display === 'none' || style.visibility === 'hidden' || el.getClientRects().length === 0) continue;
              const rect = el.getBoundingClientRect();
              const scrolls = ['auto', 'scroll'].includes(style.overflowX);
              const inScroller = el.parentElement && el.parentElement.closest('#console-frame, .table-holder');
              const name = `${el.tagName.toLowerCase()}${el.id ? '#' + el.id : ''}.${el.className}`;
              if (!inScroller && rect.right > width + 1) faults.push(`${name} reaches ${rect.right} of ${width}`);
              if (!scrolls && !inScroller && el.scrollWidth > el.clientWidth + 1 && el.clientWidth > 0
                  && !['INPUT', 'SELECT', 'TEXTAREA', 'BUTTON'].includes(el.tagName) && style.overflowX !== 'visible')
                faults.push(`${name} cuts its text: ${el.scrollWidth} > ${el.clientWidth}`);
              if (el.tagName === 'SELECT' || el.tagName === 'BUTTON') {
                probe.style.font = style.font;
                probe.textContent = el.tagName === 'SELECT' ? (el.selectedOptions[0] || {text: ''}).text : el.textContent;
                const room = el.clientWidth - parseFloat(style.paddingLeft) - parseFloat(style.paddingRight)
                  - (el.tagName === 'SELECT' ? 18 : 0);
                if (probe.getBoundingClientRect().width > room + 1) faults.push(`${name} cuts "${probe.textContent}"`);
              }
            }
            probe.remove();
            return faults;""")

    def check_layout(self):
        for view in ("designer", "program"):
            self.driver.execute_script("korvex.show(arguments[0]);", view)
            self.driver.execute_script("document.querySelectorAll('details').forEach(d => d.open = true);")
            self.assertEqual(self.layout_faults(), [], view)
        self.driver.execute_script("korvex.show('designer');")

    def run_sweep(self):
        before = self.driver.execute_script("return document.querySelector('#designer-sweep .message').textContent;")
        self.driver.find_element("css selector", "#designer-sweep button[type=submit]").click()
        self.driver.execute_async_script(
            "const [before, done] = arguments; const wait = () => document.querySelector('#designer-sweep .message')"
            ".textContent !== before ? done() : setTimeout(wait, 5); wait();", before)

    def test_nothing_scrolls_sideways_or_is_cut_off(self):
        self.settled()
        self.check_layout()
        # With a sweep's chart and its choices; with the field model's step; then a refused design.
        self.run_sweep()
        self.assertTrue(self.driver.find_elements("css selector", "#designer-sweep svg"))
        self.set(dict(START, model="field", toroid_major=24, toroid_minor=6))
        self.check_layout()
        self.set(dict(START, length=40, spacing=3))
        self.check_layout()

    # ---- Accessibility -------------------------------------------------------------------

    def test_axe_finds_nothing_serious(self):
        axe = support.ROOT / "build-web" / "test-node" / "node_modules" / "axe-core" / "axe.min.js"
        if not axe.exists():
            if os.environ.get("KORVEX_WEB_REQUIRED") == "1":
                self.fail(f"no {axe}: make web installs it with npm")
            self.skipTest(f"no {axe} (make web installs it with npm)")
        self.driver.execute_script(axe.read_text())
        self.set(dict(START, length=40))
        for view in ("designer", "program"):
            self.driver.execute_script("korvex.show(arguments[0]);", view)
            self.driver.execute_script("document.querySelectorAll('details').forEach(d => d.open = true);")
            violations = self.driver.execute_async_script("""
                const done = arguments[0];
                axe.run(document, {resultTypes: ['violations']}).then(r => done(r.violations
                  .filter(v => v.impact === 'serious' || v.impact === 'critical')
                  .map(v => `${v.id}: ${v.help}: ${v.nodes.map(n => n.target.join(' ')).join(', ')}`)));""")
            self.assertEqual(violations, [], view)

    def test_every_field_is_labelled_and_named_by_its_option(self):
        commands = self.driver.execute_async_script("korvex.commands().then(arguments[0]);")
        coil = next(command for command in commands if command["name"] == "coil")
        for option in coil["options"]:
            label = self.driver.execute_script(
                "const input = document.querySelector(`#designer-form [name='${arguments[0]}']`);"
                "return input && input.labels.length ? input.labels[0].textContent : null;", option["key"])
            self.assertTrue(label, option["name"])
            self.assertNotIn("--", label)


# In the page: the drawing on display and the drawing file the designer was
# given, each as the browser reads them back (null for none).
SHOWN_DRAWING = """
    const host = document.querySelector('#drawing-viewport .sheet');
    const svg = host && host.shadowRoot.querySelector('svg');
    const file = korvex.designer.drawing();
    const read = node => new XMLSerializer().serializeToString(node);
    return [svg ? read(svg) : null, file === null ? null
            : read(new DOMParser().parseFromString(file, 'image/svg+xml').documentElement)];"""


class DesignerTest(DesignerPage, unittest.TestCase):
    def test_results_are_the_commands_for_a_table_and_random_coils(self):
        rng = random.Random(29)
        coils = COILS + [random_coil(rng) for _ in range(100)]
        # Each design shown after another: the summary, the cards and the
        # drawing are changed in place where they can be, so each is shown
        # once after the coil before it and once after the coil after it,
        # and must be the same both times, its drawing the file's.
        page = self.driver.execute_async_script("""
            const [coils, shownDrawing, done] = arguments;
            const shown = new Function(shownDrawing);
            const html = () => ['designer-summary', 'designer-steps'].map(id => document.getElementById(id).outerHTML);
            (async () => {
              const results = [];
              for (const coil of coils) {
                const inputs = Object.fromEntries(Object.entries(coil).filter(([, v]) => v !== null));
                const result = await korvex.designer.set(inputs);
                results.push({result, drawing: shown(), html: html()});
              }
              for (let i = coils.length - 2; i >= 0; --i) {
                await korvex.designer.set(Object.fromEntries(Object.entries(coils[i]).filter(([, v]) => v !== null)));
                results[i].again = {drawing: shown(), html: html()};
              }
              done(results);
            })().catch(e => done(String(e)));""", coils, SHOWN_DRAWING)
        self.assertIsInstance(page, list, page)
        accepted = 0
        drawn = 0
        for coil, shown in zip(coils, page):
            want, done = native_coil(coil)
            self.assertEqual(shown["result"], want, (coil, done["stderr"]))
            accepted += want is not None and want["verdict"] == "accepted"
            on_display, file = shown["drawing"]
            self.assertEqual(on_display, file, coil)
            drawn += file is not None
            if "again" in shown:
                self.assertEqual(shown["again"]["html"], shown["html"], coil)
                self.assertEqual(shown["again"]["drawing"], shown["drawing"], coil)
        self.assertGreater(drawn, 10)
        # The table and the random coils hold both kinds.
        self.assertGreater(accepted, 10)
        self.assertLess(accepted, len(coils) - 10)

    def test_typed_fields_design_as_the_command(self):
        self.set(START)
        for key, text in (("length", "20"), ("diameter", "5"), ("gauge", "24"), ("clearance", "0.75")):
            result = self.type_into(key, text)
        want, _ = native_coil(dict(START, length=20, diameter=5, gauge=24, clearance=0.75))
        self.assertEqual(result, want)
        # A word and a flag as a user picks them.
        self.driver.find_element("css selector", '#designer-form [name="gap"] option[value="rotary"]').click()
        self.field("fast_breaks").click()
        want, _ = native_coil(dict(START, length=20, diameter=5, gauge=24, clearance=0.75, gap="rotary",
                                   fast_breaks=True))
        self.assertEqual(self.settled(), want)

    def test_the_summary_holds_the_commands_summary_lines(self):
        self.set(START)
        given = {"coil.json": json.dumps({"inputs": START})}
        text = support.run_native(["coil", "--inputs", "coil.json"], given=given)["stdout"]
        section = text.split("== SUMMARY ==\n", 1)[1].split("\n== ", 1)[0]
        # An indented line goes on with the one above it: one item each.
        want = []
        for line in section.splitlines():
            if line.startswith(" ") and want:
                want[-1] += " " + line.strip()
            elif line.strip():
                want.append(line.strip())
        self.assertTrue(any(line.startswith("Tuning:") and "reaching down" in line for line in want), want)
        shown = self.driver.execute_script(
            "return [...document.querySelectorAll('#designer-summary .summary-lines li')].map(li => li.textContent);")
        self.assertEqual(shown, want)

    def test_the_tank_choice_shows_its_own_fields_and_designs_as_the_command(self):
        from selenium.webdriver.support.ui import Select
        shown = lambda key: self.field(key).is_displayed()
        # Each way of giving the tank capacitor, as set() and Open take it from the inputs.
        for inputs, choice in ((START, "matching"), (dict(START, capacitance=0.01), "own"),
                               (dict(START, unit_capacitance=0.15, unit_voltage=2000), "mmc")):
            self.set(inputs)
            self.assertEqual(self.field("tank").get_attribute("value"), choice)
            self.assertEqual(shown("capacitance"), choice != "matching", choice)
            self.assertEqual(shown("unit_capacitance"), choice == "mmc", choice)
            self.assertEqual(self.settled(), native_coil(inputs)[0], choice)
        # Chosen as a user does: the bank's fields leave the design with it,
        # and the capacitance of your own stays only while it is shown.
        self.set(dict(START, capacitance=0.01, unit_capacitance=0.15, unit_voltage=2000))
        Select(self.field("tank")).select_by_value("own")
        self.assertEqual(self.settled(), native_coil(dict(START, capacitance=0.01))[0])
        Select(self.field("tank")).select_by_value("matching")
        self.assertEqual(self.settled(), native_coil(START)[0])
        self.assertFalse(shown("capacitance"))
        # The choice is the form's own: no input of the command.
        with self.assertRaisesRegex(Exception, 'takes no input "tank"'):
            self.set({"tank": "own"})

    def refusal(self, key):
        return self.driver.execute_script("""
            const row = document.querySelector(`#designer-form [name='${arguments[0]}']`).closest('.field');
            return {refused: row.classList.contains('refused'), text: row.querySelector('.refusal').textContent,
                    buttons: [...row.querySelectorAll('button.suggestion')].map(b => b.dataset.value)};""", key)

    def test_a_usage_refusal_marks_its_field_with_the_commands_message(self):
        for key, text in (("voltage", ""), ("length", "abc"), ("spacing", "-1")):
            self.set(START)
            self.type_into(key, text)
            given = {k: v for k, v in START.items() if k != key}
            args = [word for k, v in given.items() for word in (f"--{k.replace('_', '-')}", str(v))]
            if text:
                args += [f"--{key.replace('_', '-')}", text]
            done = support.run_native(["coil", *args])
            self.assertEqual(done["status"], 64, done)
            marked = self.refusal(key)
            self.assertTrue(marked["refused"], key)
            self.assertIn(done["stderr"].splitlines()[0], marked["text"])
            others = [k for k in START if k != key and self.refusal(k)["refused"]]
            self.assertEqual(others, [], key)
            self.assertIsNone(self.driver.execute_script("return korvex.designer.result();"))

    def test_a_refused_design_marks_its_field_and_its_suggestion_passes(self):
        for coil in (c for c in COILS if native_coil(c)[0] and native_coil(c)[0]["verdict"] != "accepted"):
            result = self.set(coil)
            step = result[result["verdict"].split(":")[0]]
            message = "\n".join(step.get("messages") or []) or native_coil(coil)[1]["stderr"].strip()
            suggestions = result.get("suggestions", step.get("suggestions", []))
            named = re.findall(r"--([a-z0-9-]+)", message)
            if not suggestions and named:
                # The field the message names.
                marked = self.refusal(named[0].replace("-", "_"))
                self.assertTrue(marked["refused"], coil)
                self.assertIn(message, marked["text"])
                continue
            if not suggestions:
                # The message at the group of the step's inputs.
                groups = self.driver.execute_script(
                    "return [...document.querySelectorAll('.group-refusal')].map(g => g.textContent).filter(t => t);")
                self.assertEqual(groups, [message], coil)
                continue
            # The first suggestion of each refusal (each costs the command a search).
            for suggestion in suggestions[:1]:
                key = suggestion["option"].lstrip("-").replace("-", "_")
                marked = self.refusal(key)
                self.assertTrue(marked["refused"], (coil, key))
                self.assertIn(message, marked["text"])
                self.assertIn(str(suggestion["value"]), marked["buttons"])
                self.driver.find_element(
                    "css selector", f'#designer-form [name="{key}"] ~ .refusal button.suggestion').click()
                applied = self.settled()
                self.assertEqual(applied["inputs"][key], suggestion["value"])
                # The step passes; a later step may refuse in its turn, and its
                # suggestions, applied the same way, end in an accepted design.
                self.assertEqual(applied[result["verdict"].split(":")[0]]["verdict"], "accepted", (coil, suggestion))
                self.assertNotIn(message, self.refusal(key)["text"])
                for _ in range(4):
                    if applied["verdict"] == "accepted":
                        break
                    self.driver.find_element("css selector", "#designer-form .refusal button.suggestion").click()
                    applied = self.settled()
                self.assertEqual(applied["verdict"], "accepted", (coil, suggestion))
                self.assertEqual(applied, native_coil(applied["inputs"])[0])

    def test_the_unit_switch_leaves_the_design_as_it_is(self):
        inches = self.set(START)
        self.driver.find_element("css selector", "input[name=designer-units][value=mm]").click()
        self.assertEqual(self.field("length").get_attribute("value"), "609.6")
        self.assertEqual(self.field("conductor_diameter").get_attribute("value"), "6.35")
        self.assertEqual(self.field("voltage").get_attribute("value"), "15000")
        self.assertEqual(self.settled(), inches)
        # Typed in millimetres: 152.4 mm is the 6 in form.
        self.type_into("diameter", "152.4")
        self.assertEqual(self.settled(), inches)
        self.type_into("length", "500")
        metric = self.settled()
        # 500 mm goes to the command as the single nearest 19.68503937 in.
        self.assertEqual(metric["inputs"]["length"], 19.68504)
        self.assertEqual(metric, native_coil(dict(START, length=19.68504))[0])
        self.driver.find_element("css selector", "input[name=designer-units][value=in]").click()
        self.assertEqual(self.field("length").get_attribute("value"), "19.68504")
        self.assertEqual(self.field("diameter").get_attribute("value"), "6")
        self.assertEqual(self.settled(), metric)

    def test_save_runs_on_the_command_line_and_a_command_file_opens(self):
        for coil in (START, dict(START, transformer="pole", va=2500, current=None, streamers=True)):
            shown = self.set(coil)
            self.driver.find_element("id", "designer-save").click()
            saved = browser.wait_for_download(self.downloads.name, "coil.json").decode()
            done = support.run_native(["coil", "--inputs", "coil.json", "--json"], given={"coil.json": saved})
            self.assertEqual(json.loads(done["stdout"]), shown)
        # The other way: a design the command line wrote, opened in the page.
        mine = dict(START, length=20, diameter=5, gauge=24, measured_frequency=220)
        written, _ = native_coil(mine)
        self.set(START)
        with tempfile.TemporaryDirectory() as folder:
            path = pathlib.Path(folder) / "mine.json"
            path.write_text(json.dumps(written))
            self.driver.find_element("id", "designer-file").send_keys(str(path))
            self.driver.execute_async_script(
                "const done = arguments[0]; const wait = () => korvex.designer.result().inputs.length === 20"
                " ? done() : setTimeout(wait, 5); wait();")
            self.assertEqual(self.settled(), written)
            # A file the command refuses leaves the design as it was, with the command's message.
            path.write_text(json.dumps({"inputs": dict(START, lenght=20)}))
            self.driver.find_element("id", "designer-file").send_keys(str(path))
            self.driver.execute_async_script(
                "const done = arguments[0]; const note = document.getElementById('designer-note');"
                "const wait = () => note.textContent.startsWith('Not opened') ? done() : setTimeout(wait, 5); wait();")
        note = self.driver.find_element("id", "designer-note").text
        self.assertIn('unknown input "lenght"', note)
        self.assertEqual(self.settled(), written)

    def test_a_shared_address_opens_the_same_design(self):
        coil = dict(START, gap="rotary", fast_breaks=True, capacitance=0.012, streamers=True)
        shown = self.set(coil)
        self.driver.find_element("id", "designer-share").click()
        url = self.driver.current_url
        self.assertIn("#", url)
        self.assertIn("fast_breaks=true", url)
        self.driver.get("about:blank")
        browser.open_page(self.driver, url, view="designer")
        self.assertEqual(self.settled(), shown)

    def test_the_drawing_sheets_and_sweep_are_the_commands(self):
        shown = self.set(START)
        _, done = native_coil(START, "--drawing", "coil.svg", "--print")
        self.assertEqual(shown["verdict"], "accepted")
        self.driver.find_element("id", "drawing-download").click()
        self.assertEqual(browser.wait_for_download(self.downloads.name, "coil.svg").decode(), done["files"]["coil.svg"])
        self.driver.find_element("css selector", "#designer-sheets > summary").click()
        self.driver.execute_async_script(
            "const done = arguments[0]; const wait = () => document.getElementById('sheets-text').textContent"
            " ? done() : setTimeout(wait, 5); wait();")
        self.driver.find_element("id", "sheets-download").click()
        self.assertEqual(browser.wait_for_download(self.downloads.name, "KORVEX.PRN").decode(),
                         done["files"]["KORVEX.PRN"])
        # The drawing shown is the file, and a new length changes the elements
        # on display into the new file's; zoom and pan move it; Fit shows the
        # whole sheet again.
        self.assertEqual(self.driver.execute_script("return korvex.designer.drawing();"), done["files"]["coil.svg"])
        on_display, file = self.driver.execute_script(SHOWN_DRAWING)
        self.assertEqual(on_display, file)
        self.driver.execute_script(
            "window.shownSvg = document.querySelector('#drawing-viewport .sheet').shadowRoot.querySelector('svg');")
        self.driver.execute_script(
            "const input = document.querySelector('#designer-form [name=length]'); input.value = '23.5';"
            "input.dispatchEvent(new Event('input', {bubbles: true}));")
        self.settled()
        _, longer = native_coil(dict(START, length=23.5), "--drawing", "coil.svg")
        self.assertEqual(self.driver.execute_script("return korvex.designer.drawing();"), longer["files"]["coil.svg"])
        on_display, file = self.driver.execute_script(SHOWN_DRAWING)
        self.assertEqual(on_display, file)
        self.assertTrue(self.driver.execute_script(
            "return document.querySelector('#drawing-viewport .sheet').shadowRoot.querySelector('svg') === shownSvg;"))
        view = "return document.querySelector('#drawing-viewport .sheet').style.transform;"
        whole = self.driver.execute_script(view)
        self.driver.find_element("css selector", "[data-zoom=in]").click()
        self.assertIn("scale(1.5)", self.driver.execute_script(view))
        zoomed = self.driver.execute_script(view)
        self.driver.find_element("id", "drawing-viewport").send_keys(Keys.ARROW_RIGHT)
        self.assertNotEqual(self.driver.execute_script(view), zoomed)
        self.driver.find_element("css selector", "[data-zoom=fit]").click()
        self.assertEqual(self.driver.execute_script(view), whole)
        self.assertIn("scale(1)", whole)
        # The sweep: frequency against winding length, the command's rows.
        sweep = self.driver.find_element("id", "designer-sweep")
        for name, value in (("sweep-from", "16"), ("sweep-to", "30"), ("sweep-step", "2")):
            entry = sweep.find_element("css selector", f"[name={name}]")
            entry.clear()
            entry.send_keys(value)
        sweep.find_element("css selector", "button[type=submit]").click()
        self.driver.execute_async_script(
            "const done = arguments[0]; const wait = () => document.querySelector('#designer-sweep svg')"
            " ? done() : setTimeout(wait, 5); wait();")
        sweep.find_element("css selector", "button:not([type=submit])").click()
        csv = browser.wait_for_download(self.downloads.name, "coil-sweep.csv").decode()
        args = [word for k, v in START.items() if k != "length" for word in (f"--{k.replace('_', '-')}", str(v))]
        self.assertEqual(csv, support.run_native(["coil", *args, "--length", "16:30:2", "--csv"])["stdout"])
        # A dot for each design with a frequency: the accepted ones, and none for a refused one.
        rows = [line.split(",") for line in csv.splitlines()]
        column = rows[0].index("secondary.lowered_frequency_khz")
        drawn = sum(1 for row in rows[1:] if row[column] != "")
        self.assertTrue(0 < drawn < 8)
        dots = self.driver.execute_script("return document.querySelectorAll('#designer-sweep svg circle').length;")
        self.assertEqual(dots, drawn)


class PhoneTest(DesignerPage, unittest.TestCase):
    width, height, touch = 390, 844, True

    def tap(self, element):
        """A finger's tap at the middle of the element."""
        rect = element.rect
        point = {"x": rect["x"] + rect["width"] / 2, "y": rect["y"] + rect["height"] / 2}
        self.driver.execute_script("arguments[0].scrollIntoView({block: 'center'});", element)
        rect = self.driver.execute_script("return arguments[0].getBoundingClientRect().toJSON();", element)
        point = {"x": rect["x"] + rect["width"] / 2, "y": rect["y"] + rect["height"] / 2}
        self.driver.execute_cdp_cmd("Input.dispatchTouchEvent", {"type": "touchStart", "touchPoints": [point]})
        self.driver.execute_cdp_cmd("Input.dispatchTouchEvent", {"type": "touchEnd", "touchPoints": []})

    def test_the_form_and_the_results_stack(self):
        self.settled()
        form, results = self.driver.execute_script(
            "return ['designer-form', 'designer-results'].map(id => document.getElementById(id).getBoundingClientRect().toJSON());")
        self.assertLessEqual(form["bottom"], results["top"])
        self.assertGreater(form["width"], 300)

    def test_a_typed_design_is_the_commands(self):
        self.set(START)
        self.type_into("length", "20")
        want, _ = native_coil(dict(START, length=20))
        self.assertEqual(self.settled(), want)

    def test_the_console_is_typed_through_its_input_line(self):
        self.driver.execute_script("korvex.show('program');")
        line = self.driver.find_element("id", "console-line")
        # A tap opens the phone's keyboard on the input line.
        self.tap(line)
        self.assertEqual(self.driver.execute_script("return document.activeElement.id;"), "console-line")
        lines = ["1", "20", "5", "24"]
        screens = support.stream_screens(lines)
        enter = self.driver.find_element("css selector", '#console-keys [data-key="Enter"]')
        backspace = self.driver.find_element("css selector", '#console-keys [data-key="Backspace"]')
        for count, text in enumerate(lines, 1):
            # A phone's keyboard types as an input method does, without key events;
            # a mistake mended with the Backspace button on the way.
            self.driver.execute_cdp_cmd("Input.insertText", {"text": text + "9"})
            self.tap(backspace)
            self.tap(enter)
            browser.settle(self.driver)
            self.assertEqual(self.driver.execute_script("return korvex.console.rows();"), screens[count]["rows"])
        self.assertEqual(line.get_attribute("value"), "")
        # Esc and the arrows reach the line editor as well: "1" typed, Home, "2" typed in front of it.
        self.driver.execute_cdp_cmd("Input.insertText", {"text": "n"})
        for key in ("Escape", "ArrowLeft", "ArrowRight"):
            self.tap(self.driver.find_element("css selector", f'#console-keys [data-key="{key}"]'))
        self.tap(enter)
        # The taps left the keyboard open: the input line keeps the focus.
        self.assertEqual(self.driver.execute_script("return document.activeElement.id;"), "console-line")
        browser.settle(self.driver)
        rows = self.driver.execute_script("return korvex.console.rows();")
        self.assertEqual(rows, support.stream_screens(lines + [""])[len(lines) + 1]["rows"])
        # The console's font stays readable, in a frame that scrolls inside its own box.
        size = self.driver.execute_script("return parseFloat(getComputedStyle(document.getElementById('console')).fontSize);")
        self.assertGreaterEqual(size, 11)


if __name__ == "__main__":
    unittest.main()
