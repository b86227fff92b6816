#!/usr/bin/env python3
"""Makes the user guide's pictures of the browser page from a real run in
headless Chromium: the designer as it opens, at 1280 x 800 and on a phone
(390 x 844), the console after a secondary coil design with its hard copy
(choice 1; length 20, diameter 5, gauge 24), and the secondary form after
the same design. Writes docs/browser-designer.png,
docs/browser-designer-phone.png, docs/browser-console.png and
docs/browser-form.png. Needs the page (make web), which installs the browser.

Usage: scripts/make-web-screenshots.py [PAGE]   (default build-web/korvex.html)
"""
import os
import pathlib
import sys
import time

ROOT = pathlib.Path(__file__).resolve().parents[1]
sys.path.insert(0, str(ROOT / "tests" / "web"))
if len(sys.argv) > 1:
    os.environ["KORVEX_WEB_PAGE"] = sys.argv[1]

from selenium.webdriver.common.keys import Keys  # noqa: E402

import browser  # noqa: E402
import support  # noqa: E402


def designer_pictures(docs):
    with browser.chromium(1280, 800) as driver:
        driver.execute_cdp_cmd("Emulation.setDeviceMetricsOverride", {
            "width": 1280, "height": 800, "deviceScaleFactor": 1, "mobile": False})
        browser.open_page(driver, browser.page_url(support.PAGE), view="designer")
        driver.execute_async_script("korvex.designer.settled().then(arguments[0]);")
        time.sleep(0.3)  # the drawing drawn
        driver.save_screenshot(str(docs / "browser-designer.png"))
    with browser.chromium(390, 844) as driver:
        browser.phone(driver, scale=2)
        browser.open_page(driver, browser.page_url(support.PAGE), view="designer")
        driver.execute_async_script("korvex.designer.settled().then(arguments[0]);")
        time.sleep(0.3)
        driver.save_screenshot(str(docs / "browser-designer-phone.png"))


def main():
    docs = ROOT / "docs"
    designer_pictures(docs)
    with browser.chromium(1500, 1500) as driver:
        browser.open_page(driver, browser.page_url(support.PAGE))
        console = driver.find_element("id", "console")
        for line in ["1", "20", "5", "24", "y"]:
            console.send_keys(line, Keys.ENTER)
            browser.settle(driver)
        form = driver.find_element("css selector", 'form.command[data-command="secondary"]')
        for name, value in (("length", "20"), ("diameter", "5"), ("gauge", "24")):
            form.find_element("css selector", f'[name="{name}"]').send_keys(value)
        form.find_element("css selector", "[data-action=design]").click()
        time.sleep(0.3)
        console.click()
        # The cursor's and the banner's blink at a steady phase.
        driver.execute_script("document.getAnimations().forEach(a => { a.pause(); a.currentTime = 0; });")
        driver.find_element("id", "dialogue-panel").screenshot(str(docs / "browser-console.png"))
        driver.find_element("id", "commands-panel").screenshot(str(docs / "browser-form.png"))
    print("make-web-screenshots: wrote docs/browser-designer.png, docs/browser-designer-phone.png, "
          "docs/browser-console.png and docs/browser-form.png")


if __name__ == "__main__":
    main()
