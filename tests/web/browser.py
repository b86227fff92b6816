"""Headless Chromium for the page's tests and benchmarks, driven by Selenium
(Debian's chromium, chromium-driver and python3-selenium).

The browser is started as this machine's closed network wants it: no
background networking, no component updates, no sync, a new empty profile;
--no-sandbox only when running as root, where Chromium will not start
without it. The browser is found on PATH, or at $KORVEX_CHROMIUM.
"""
import contextlib
import json
import os
import pathlib
import shutil
import tempfile

from selenium import webdriver
from selenium.webdriver.chrome.service import Service


def find_chromium():
    for candidate in (os.environ.get("KORVEX_CHROMIUM"), "chromium", "chromium-browser", "google-chrome"):
        if candidate and shutil.which(candidate):
            return shutil.which(candidate)
    raise RuntimeError("no chromium on PATH (set KORVEX_CHROMIUM)")


def find_driver():
    for candidate in (os.environ.get("KORVEX_CHROMEDRIVER"), "chromedriver"):
        if candidate and shutil.which(candidate):
            return shutil.which(candidate)
    for path in ("/usr/bin/chromedriver", "/usr/lib/chromium/chromedriver"):
        if os.path.exists(path):
            return path
    raise RuntimeError("no chromedriver on PATH (set KORVEX_CHROMEDRIVER)")


@contextlib.contextmanager
def chromium(width=1400, height=1000, downloads=None, trace=None):
    """A headless Chromium with its performance log on (the network events;
    with `trace`, a comma-separated list of trace categories, the browser's
    trace events of those too)."""
    profile = tempfile.mkdtemp(prefix="korvex-chromium-")
    options = webdriver.ChromeOptions()
    options.binary_location = find_chromium()
    for flag in ("--headless", "--disable-gpu", "--disable-quic", "--no-first-run",
                 "--disable-background-networking", "--disable-component-update", "--disable-sync",
                 "--disable-default-apps", "--disable-extensions", "--mute-audio",
                 "--autoplay-policy=no-user-gesture-required",
                 f"--user-data-dir={profile}", f"--window-size={width},{height}"):
        options.add_argument(flag)
    if hasattr(os, "geteuid") and os.geteuid() == 0:
        options.add_argument("--no-sandbox")
    options.set_capability("goog:loggingPrefs", {"performance": "ALL", "browser": "ALL"})
    if trace:
        options.add_experimental_option("perfLoggingPrefs", {"traceCategories": trace})
    if downloads is not None:
        # A user asked once whether the page may save several files; the tests answer yes.
        options.add_experimental_option("prefs", {"download.default_directory": str(downloads),
                                                  "download.prompt_for_download": False,
                                                  "profile.default_content_setting_values.automatic_downloads": 1})
    driver = webdriver.Chrome(service=Service(find_driver()), options=options)
    try:
        # A wait in the page that never ends fails its test instead of hanging it.
        driver.set_script_timeout(120)
        if downloads is not None:
            driver.execute_cdp_cmd("Page.setDownloadBehavior", {"behavior": "allow", "downloadPath": str(downloads)})
        yield driver
    finally:
        driver.quit()
        shutil.rmtree(profile, ignore_errors=True)


def network_requests(driver):
    """The URLs of the requests the browser sent since the last call."""
    urls = []
    for entry in driver.get_log("performance"):
        message = json.loads(entry["message"])["message"]
        if message.get("method") == "Network.requestWillBeSent":
            urls.append(message["params"]["request"]["url"])
    return urls


def page_url(path):
    return pathlib.Path(path).resolve().as_uri()


def open_page(driver, url, view="program"):
    """Loads the page, waits for its program, designer, console and forms,
    and shows the view asked for: "program" (the console and the forms,
    which then takes the keyboard) or "designer" (the page's first view)."""
    driver.get(url)
    driver.execute_async_script("const done = arguments[0]; korvex.ready.then(() => done(true), e => done(String(e)));")
    if view != "designer":
        driver.execute_script("korvex.show(arguments[0]);", view)
    settle(driver)


def phone(driver, width=390, height=844, scale=3):
    """The browser as a phone: its screen size, a touch screen and a mobile viewport."""
    driver.execute_cdp_cmd("Emulation.setDeviceMetricsOverride", {
        "width": width, "height": height, "deviceScaleFactor": scale, "mobile": True})
    driver.execute_cdp_cmd("Emulation.setTouchEmulationEnabled", {"enabled": True, "maxTouchPoints": 5})


def settle(driver):
    """Waits until the dialogue has taken every key and waits for the next (or has ended)."""
    driver.execute_async_script("const done = arguments[0]; korvex.console.settled().then(() => done(true));")


def run(driver, args, stdin=None):
    """korvex.run(args) in the page."""
    return driver.execute_async_script(
        "const [args, stdin, done] = arguments;"
        "korvex.run(args, stdin === null ? {} : {stdin}).then(done, e => done({error: String(e)}));",
        args, stdin)


def wait_for_download(folder, name, timeout=20):
    """The bytes of a downloaded file once the browser has finished it."""
    import time
    path = pathlib.Path(folder) / name
    deadline = time.monotonic() + timeout
    while time.monotonic() < deadline:
        partial = list(pathlib.Path(folder).glob("*.crdownload"))
        if path.exists() and not partial:
            data = path.read_bytes()
            path.unlink()
            return data
        time.sleep(0.05)
    raise AssertionError(f"no download {name} in {folder}: {sorted(p.name for p in pathlib.Path(folder).iterdir())}")
