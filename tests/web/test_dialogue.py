"""The dialogue in the page against stream mode: the same keys give, screen
after screen, the same 25 rows (and the same cursor) as the stream transcript
of the native program draws on the screen model; the colours of the cells
the program colours; the editing keys, the number pad, Ctrl-C and its stop
report; Start again."""
import os
import shutil
import subprocess
import tempfile
import time
import unittest

from selenium.webdriver.common.action_chains import ActionChains
from selenium.webdriver.common.keys import Keys

import browser
import support

# Sessions covering every main-menu choice, the refusals, the menu's own
# edge cases, and an input line longer than the screen is wide.
SESSIONS = {
    "every section": support.session_lines("every-section-input.txt"),
    "secondary with a hard copy": support.session_lines("secondary-input.txt"),
    "refusals": support.session_lines("refusals-input.txt"),
    "menu edges": ["abc", "0", "13", "-1", "1,2", "", "  7", "", "1e1", "5", "0", "n", "11.6"],
    "long input line": ["9" * 130, "x" * 200, "12"],
}


def type_line(driver, element, keys):
    element.send_keys(*keys, Keys.ENTER)
    browser.settle(driver)


def page_screen(driver):
    return driver.execute_script(
        "return {rows: korvex.console.rows(), cursor: korvex.console.cursor(),"
        " status: korvex.console.status(), beeps: korvex.console.beeps(),"
        " dom: korvex.console.element.textContent};")


class PageTestCase(unittest.TestCase):
    width, height = 1400, 1000

    def setUp(self):
        self.context = browser.chromium(self.width, self.height)
        self.driver = self.context.__enter__()
        browser.open_page(self.driver, browser.page_url(support.PAGE))
        self.console = self.driver.find_element("id", "console")

    def tearDown(self):
        self.context.__exit__(None, None, None)

    def assert_screen(self, expected, where):
        got = page_screen(self.driver)
        self.assertEqual(got["rows"], expected["rows"], f"rows {where}")
        # The page's text is the model's rows, one line each.
        self.assertEqual(got["dom"].split("\n"), expected["rows"], f"the console's text {where}")
        if got["status"] is None:
            self.assertEqual(got["cursor"][:2], expected["cursor"], f"cursor {where}")
        return got


class DialogueTest(PageTestCase):
    def play(self, name, lines, keys_for=lambda line: [line]):
        screens = support.stream_screens(lines)
        self.assert_screen(screens[0], f"of {name} at the start")
        for count, line in enumerate(lines, start=1):
            type_line(self.driver, self.console, keys_for(line))
            self.assert_screen(screens[count], f"of {name} after line {count} ({line[:20]!r})")
        final = page_screen(self.driver)
        self.assertEqual(final["status"], screens[-1]["status"], f"exit status of {name}")
        self.assertEqual(final["beeps"], screens[-1]["beeps"], f"warning tones of {name}")

    def test_sessions_screen_after_screen(self):
        for name, lines in SESSIONS.items():
            with self.subTest(session=name):
                browser.open_page(self.driver, browser.page_url(support.PAGE))
                self.console = self.driver.find_element("id", "console")
                self.play(name, lines)

    def test_editing_keys_make_the_same_lines(self):
        # Each line typed with mistakes mended by the editing keys.
        recipes = [
            lambda line: ["zz", Keys.ESCAPE, line],
            lambda line: [line, "99", Keys.BACKSPACE, Keys.BACKSPACE],
            lambda line: ["#", line, Keys.HOME, Keys.DELETE, Keys.END],
            lambda line: [line[1:], Keys.HOME, Keys.INSERT, line[:1], Keys.END] if line else [""],
            lambda line: [line, "7", Keys.LEFT, Keys.DELETE, Keys.RIGHT],
            lambda line: ["8" + line, Keys.LEFT * len(line), Keys.BACKSPACE, Keys.END] if line else ["8", Keys.BACKSPACE],
        ]
        counter = iter(range(10 ** 6))
        self.play("secondary with a hard copy", SESSIONS["secondary with a hard copy"],
                  lambda line: recipes[next(counter) % len(recipes)](line))

    def test_number_pad_digits(self):
        pad = {str(d): getattr(Keys, f"NUMPAD{d}") for d in range(10)}
        pad["."] = Keys.DECIMAL
        self.play("secondary with a hard copy", SESSIONS["secondary with a hard copy"],
                  lambda line: [pad.get(ch, ch) for ch in line])

    def test_tab_inserts_blanks_to_the_next_eighth_column(self):
        self.console.send_keys("1", Keys.TAB, "0")
        browser.settle(self.driver)
        rows = page_screen(self.driver)["rows"]
        self.assertIn("? 1       0" + " " * 69, rows)
        # Blanks are skipped in a number: 10, the formula sub-menu.
        type_line(self.driver, self.console, [])
        expected = support.stream_screens(["10"])[1]
        self.assertEqual(page_screen(self.driver)["rows"], expected["rows"])


@unittest.skipUnless(shutil.which("tmux"), "tmux shows the full screen")
class TerminalTest(PageTestCase):
    """The page against the native program's full screen in an 80 x 25 tmux."""

    def setUp(self):
        super().setUp()
        self.work = tempfile.TemporaryDirectory(prefix="korvex-tmux-")
        self.socket = f"korvex-web-{os.getpid()}"
        self.tmux("new-session", "-d", "-x", "80", "-y", "25", "-s", "korvex", "-c", self.work.name,
                  f"exec env -u KORVEX_PRINTER {support.NATIVE}")

    def tearDown(self):
        subprocess.run(["tmux", "-L", self.socket, "kill-server"], capture_output=True)
        self.work.cleanup()
        super().tearDown()

    def tmux(self, *args):
        return subprocess.run(["tmux", "-L", self.socket, "-f", "/dev/null", *args], capture_output=True,
                              text=True, check=True, env={**os.environ, "TERM": "xterm-256color"}).stdout

    def terminal_rows(self):
        return [row.rstrip() for row in self.tmux("capture-pane", "-p", "-t", "korvex").split("\n")[:25]]

    def assert_terminal_shows(self, rows, where):
        want = [row.rstrip() for row in rows]
        deadline = time.monotonic() + 10
        got = self.terminal_rows()
        while got != want and time.monotonic() < deadline:
            time.sleep(0.05)
            got = self.terminal_rows()
        self.assertEqual(got, want, where)

    def test_the_terminal_shows_the_pages_rows(self):
        for name in ("secondary with a hard copy", "refusals"):
            self.assert_terminal_shows(page_screen(self.driver)["rows"], f"{name} at the start")
            for count, line in enumerate(SESSIONS[name][:-1], start=1):
                type_line(self.driver, self.console, [line])
                self.tmux("send-keys", "-t", "korvex", "-l", line)
                self.tmux("send-keys", "-t", "korvex", "Enter")
                self.assert_terminal_shows(page_screen(self.driver)["rows"], f"{name} after line {count}")


class ColourTest(PageTestCase):
    def colour_of(self, row, column):
        """The colours the page shows for one cell, read from the drawn text."""
        return self.driver.execute_script("""
            const [row, column] = arguments;
            const line = korvex.console.element.children[row - 1];
            let at = 0;
            for (const span of line.children) {
              if (column <= at + span.textContent.length) {
                const blinks = getComputedStyle(span).animationName !== 'none';
                // The colour itself, not the blink's phase of the moment.
                span.style.animation = 'none';
                const style = getComputedStyle(span);
                const found = {color: style.color, background: style.backgroundColor, blinks,
                               model: korvex.console.cell(row, column)};
                span.style.animation = '';
                return found;
              }
              at += span.textContent.length;
            }
            return null;""", row, column)

    def find(self, text):
        rows = page_screen(self.driver)["rows"]
        for number, row in enumerate(rows, start=1):
            if text in row:
                return number, row.index(text) + 1
        self.fail(f"{text!r} is not on the screen")

    def test_banner_menu_and_title_colours(self):
        light_cyan, yellow, blue = "rgb(85, 255, 255)", "rgb(255, 255, 85)", "rgb(0, 0, 170)"
        row, column = self.find("K O R V E X")
        banner = self.colour_of(row, column)
        self.assertEqual((banner["color"], banner["background"], banner["blinks"]), (yellow, blue, True))
        self.assertEqual(banner["model"], {"ch": "K", "foreground": 14, "blink": True, "background": 1})
        row, column = self.find("Secondary coil design - 1")
        menu = self.colour_of(row, column)
        self.assertEqual((menu["color"], menu["background"], menu["blinks"]), (light_cyan, blue, False))
        self.assertEqual(self.colour_of(25, 80)["background"], blue)
        type_line(self.driver, self.console, ["1"])
        row, column = self.find("SECONDARY COIL DESIGN")
        title = self.colour_of(row, column)
        self.assertEqual((title["color"], title["background"], title["blinks"]), (yellow, blue, False))


class BreakTest(PageTestCase):
    def press_ctrl(self, key):
        ActionChains(self.driver).key_down(Keys.CONTROL).send_keys(key).key_up(Keys.CONTROL).perform()
        browser.settle(self.driver)

    def test_ctrl_c_shows_the_stop_report_then_start_again(self):
        self.console.send_keys("1", Keys.ENTER, "20")
        browser.settle(self.driver)
        self.press_ctrl("c")
        rows = [row.rstrip() for row in page_screen(self.driver)["rows"]]
        prompt = next(n for n, row in enumerate(rows) if row == "? 20*Break*")
        self.assertEqual(rows[prompt + 1:prompt + 3], ["", "Hit any key to return to system"])
        self.assertIsNone(page_screen(self.driver)["status"], "the program waits for a key")
        self.console.send_keys("x")
        status = self.driver.execute_async_script("korvex.console.whenEnded().then(arguments[0]);")
        self.assertEqual(status, 130)
        state = self.driver.find_element("id", "program-state").text
        self.assertIn("break", state)
        again = self.driver.find_element("id", "start-again")
        self.assertTrue(again.is_enabled())
        again.click()
        browser.settle(self.driver)
        self.assertEqual(page_screen(self.driver)["rows"], support.stream_screens([])[0]["rows"])
        self.assertFalse(again.is_enabled(), "Start again waits for the next stop")

    def test_printer_off_line_stops_as_a_printer_not_ready(self):
        lines = support.session_lines("secondary-input.txt")
        hard_copy = lines.index("y") + 1
        # The native program's printer: a FIFO that nobody reads, a printer not ready.
        import os
        import tempfile
        with tempfile.TemporaryDirectory() as work:
            fifo = os.path.join(work, "printer")
            os.mkfifo(fifo)
            expected = support.stream_screens(lines[:hard_copy],
                                              env=support.clean_environment(KORVEX_PRINTER=fifo))[-1]
        self.driver.find_element("id", "printer-ready").click()
        self.console.click()
        for line in lines[:hard_copy]:
            type_line(self.driver, self.console, [line])
        waiting = page_screen(self.driver)
        self.assertIsNone(waiting["status"], "the stop report waits for a key")
        self.assertIn("Device timeout in line 1 of module KORVEX", "\n".join(waiting["rows"]))
        # Native stream mode takes its key from the input that has ended.
        self.console.send_keys(Keys.ENTER)
        status = self.driver.execute_async_script("korvex.console.whenEnded().then(arguments[0]);")
        self.assertEqual(status, 1)
        self.assertEqual(page_screen(self.driver)["rows"], expected["rows"])


if __name__ == "__main__":
    unittest.main()
