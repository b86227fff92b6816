"""The page as a file: it makes no network request of any kind, from file://
or from a static server; the hard copy downloaded is KORVEX.PRN of the same
session, CR LF lines, kept across a Start again; printing shows the printer
file alone, at 80 columns of a fixed-pitch font."""
import functools
import http.server
import tempfile
import threading
import unittest

from selenium.webdriver.common.keys import Keys

import browser
import support


def type_session(driver, lines):
    console = driver.find_element("id", "console")
    for line in lines:
        console.send_keys(line, Keys.ENTER)
        browser.settle(driver)


def use_the_page(driver):
    """A little of everything: a session with a hard copy, a command, a form."""
    type_session(driver, support.session_lines("secondary-input.txt"))
    result = browser.run(driver, ["secondary", "--length", "20", "--diameter", "5", "--gauge", "24", "--print"])
    assert result["status"] == 0, result
    form = driver.find_element("css selector", 'form.command[data-command="secondary"]')
    for name, value in (("length", "20"), ("diameter", "5"), ("gauge", "24")):
        form.find_element("css selector", f'[name="{name}"]').send_keys(value)
    form.find_element("css selector", "[data-action=design]").click()
    form.find_element("css selector", "[data-action=json]").click()
    driver.find_element("id", "printer-download").click()


class QuietHandler(http.server.SimpleHTTPRequestHandler):
    requests = []

    def log_message(self, *args):
        QuietHandler.requests.append(self.path)


class NetworkTest(unittest.TestCase):
    def check(self, url):
        with tempfile.TemporaryDirectory() as downloads, browser.chromium(downloads=downloads) as driver:
            browser.network_requests(driver)  # the browser's own start, before the page
            browser.open_page(driver, url)
            use_the_page(driver)
            browser.wait_for_download(downloads, "KORVEX.PRN")
            requests = browser.network_requests(driver)
        # Downloads of the page's own data are blob: URLs, which reach no network.
        self.assertEqual([request for request in requests if not request.startswith("blob:")], [url])

    def test_no_request_from_a_file(self):
        self.check(browser.page_url(support.PAGE))

    def test_no_request_but_the_page_from_a_static_server(self):
        handler = functools.partial(QuietHandler, directory=str(support.PAGE.parent))
        server = http.server.ThreadingHTTPServer(("127.0.0.1", 0), handler)
        thread = threading.Thread(target=server.serve_forever, daemon=True)
        thread.start()
        QuietHandler.requests = []
        try:
            self.check(f"http://127.0.0.1:{server.server_address[1]}/{support.PAGE.name}")
        finally:
            server.shutdown()
            server.server_close()
        self.assertEqual(QuietHandler.requests, [f"/{support.PAGE.name}"])


class KeyboardTest(unittest.TestCase):
    def test_the_console_takes_the_keyboard_on_opening_and_on_a_click(self):
        with browser.chromium() as driver:
            browser.open_page(driver, browser.page_url(support.PAGE))
            focused = "return document.activeElement && document.activeElement.id;"
            self.assertEqual(driver.execute_script(focused), "console")
            driver.find_element("css selector", 'form.command [name="length"]').click()
            self.assertNotEqual(driver.execute_script(focused), "console")
            driver.find_element("id", "console").click()
            self.assertEqual(driver.execute_script(focused), "console")
            # Keys typed now reach the program, without sending them to an element.
            from selenium.webdriver.common.action_chains import ActionChains
            ActionChains(driver).send_keys("7", Keys.ENTER).perform()
            browser.settle(driver)
            rows = driver.execute_script("return korvex.console.rows();")
            self.assertEqual(rows, support.stream_screens(["7"])[1]["rows"])


class HardCopyTest(unittest.TestCase):
    def test_downloaded_hard_copy_is_the_sessions_printer_file(self):
        lines = support.session_lines("secondary-input.txt")
        stdin = "".join(line + "\n" for line in lines)
        with tempfile.TemporaryDirectory() as work:
            import pathlib
            import subprocess
            printer = pathlib.Path(work) / "KORVEX.PRN"
            for _ in range(2):  # two sessions append to one printer file
                subprocess.run([str(support.NATIVE)], input=stdin.encode(), capture_output=True, cwd=work,
                               env=support.clean_environment(), check=True)
            want_once = printer.read_bytes()[: len(printer.read_bytes()) // 2]
            want_twice = printer.read_bytes()
        self.assertIn(b"\r\n", want_once)
        with tempfile.TemporaryDirectory() as downloads, browser.chromium(downloads=downloads) as driver:
            browser.open_page(driver, browser.page_url(support.PAGE))
            type_session(driver, lines)
            driver.find_element("id", "printer-download").click()
            self.assertEqual(browser.wait_for_download(downloads, "KORVEX.PRN"), want_once)
            driver.find_element("id", "start-again").click()
            browser.settle(driver)
            type_session(driver, lines)
            driver.find_element("id", "printer-download").click()
            self.assertEqual(browser.wait_for_download(downloads, "KORVEX.PRN"), want_twice)

    def test_printing_shows_the_printer_file_alone_at_80_columns(self):
        with browser.chromium() as driver:
            browser.open_page(driver, browser.page_url(support.PAGE))
            type_session(driver, support.session_lines("secondary-input.txt"))
            driver.execute_cdp_cmd("Emulation.setEmulatedMedia", {"media": "print"})
            shown = driver.execute_script("""
                const visible = id => getComputedStyle(document.getElementById(id)).display !== 'none';
                const sheet = document.getElementById('printer-sheet');
                const probe = document.createElement('span');
                probe.textContent = 'M'.repeat(80);
                sheet.appendChild(probe);
                const width = probe.getBoundingClientRect().width;
                probe.remove();
                return {console: visible('console-frame'), forms: visible('commands-panel'),
                        sheet: visible('printer-sheet'), font: getComputedStyle(sheet).fontFamily,
                        space: getComputedStyle(sheet).whiteSpace, eighty: width,
                        page: document.documentElement.clientWidth};""")
            self.assertEqual((shown["console"], shown["forms"], shown["sheet"]), (False, False, True))
            self.assertIn("Courier", shown["font"])
            self.assertEqual(shown["space"], "pre")
            # 80 columns of 10 pt are 480 pt (6.7 in), inside the printable width of A4 and Letter.
            self.assertLessEqual(shown["eighty"], 6.7 * 96 + 1)


if __name__ == "__main__":
    unittest.main()
