#!/usr/bin/env python3
"""The browser page's figures, in headless Chromium (Debian's chromium,
chromium-driver and python3-selenium), each beside its aim or its baseline:
  - the size of build-web/korvex.html and what it holds (aim: at most 2 MB);
  - from the page's load to its main menu on display (aim: under 1 s), for a
    new browser each time and for a reload in a warm one;
  - a form's design, from the click to the result in place (aim: under
    50 ms), the secondary coil form;
  - the designer: from the page's load to its first design drawn (aim:
    under 300 ms), and one change of a field to the whole coil's results and
    drawing redrawn in the next frame (aim: within a frame, 16 ms, with the
    formulas; 50 ms with the field model), with the time that frame is
    drawn and, from the browser's trace, presented on screen;
  - a sweep of 100,000 secondary coil designs through korvex.run in the page,
    against the same sweep of the native program (the ratio; both outputs
    are checked to be the same bytes).
Prints met or MISSED for each aim; exits 1 when one is missed.

Usage: bench/web_page.py [PAGE [NATIVE]]   (default build-web/korvex.html, build/korvex)
"""
import gzip
import json
import os
import pathlib
import re
import statistics
import subprocess
import sys
import time

ROOT = pathlib.Path(__file__).resolve().parents[1]
sys.path.insert(0, str(ROOT / "tests" / "web"))
if len(sys.argv) > 1:
    os.environ["KORVEX_WEB_PAGE"] = sys.argv[1]
if len(sys.argv) > 2:
    os.environ["KORVEX_BINARY"] = sys.argv[2]

import browser  # noqa: E402
import support  # noqa: E402

SWEEP = ["secondary", "--length", "1:100:1", "--diameter", "1:100:1", "--gauge", "10:28:2"]
LOADS = 10
CLICKS = 60
SWEEPS = 3
missed = []


def verdict(name, value, aim, unit):
    good = value <= aim
    if not good:
        missed.append(name)
    print(f"  {name}: {value:.1f} {unit} (aim: under {aim} {unit}) {'met' if good else 'MISSED'}")


def sizes():
    page = support.PAGE.read_text()
    total = support.PAGE.stat().st_size
    wasm_dir = support.PAGE.parent / "wasm"
    print(f"file: {support.PAGE} ({total:,} bytes, {len(gzip.compress(page.encode(), 9, mtime=0)):,} gzipped)")
    rest = total
    for kind, what in (("dialogue", "the dialogue's module (with Asyncify)"),
                       ("commands", "the command line's module")):
        embedded = re.search(rf'id="korvex-{kind}-wasm"[^>]*>([^<]*)<', page).group(1)
        rest -= len(embedded)
        wasm = wasm_dir / f"korvex_{kind}.wasm"
        loader = wasm_dir / f"korvex_{kind}.js"
        if wasm.exists() and loader.exists():
            rest -= loader.stat().st_size
            print(f"  {what}: {wasm.stat().st_size:,} bytes of WebAssembly, embedded gzip-compressed in base64 "
                  f"as {len(embedded.strip()):,} characters; its emscripten loader {loader.stat().st_size:,} bytes")
    print(f"  the page's own HTML, style and script: about {rest:,} bytes")
    verdict("file size", total / 1e6, 2, "MB")


def first_drawn(driver):
    return driver.execute_async_script(
        "const done = arguments[0]; const wait = () => korvex.console.firstDrawn() > 0"
        " ? done(korvex.console.firstDrawn()) : setTimeout(wait, 2); wait();")


def load_times():
    url = browser.page_url(support.PAGE)
    cold = []
    for _ in range(3):
        with browser.chromium() as driver:
            driver.get(url)
            cold.append(first_drawn(driver))
    warm = []
    with browser.chromium() as driver:
        driver.get(url)
        first_drawn(driver)
        for _ in range(LOADS):
            driver.get(url)
            warm.append(first_drawn(driver))
        rows = driver.execute_script("return korvex.console.rows();")
        assert any("Exit to Operating Sys. - 12" in row for row in rows), rows
    print(f"load to the main menu on display, ms: new browser {', '.join(f'{t:.0f}' for t in cold)}; "
          f"reload median {statistics.median(warm):.0f} (least {min(warm):.0f}, most {max(warm):.0f})")
    verdict("load to the drawn menu, new browser (median)", statistics.median(cold), 1000, "ms")
    verdict("load to the drawn menu, reload (median)", statistics.median(warm), 1000, "ms")


def design_times():
    with browser.chromium() as driver:
        browser.open_page(driver, browser.page_url(support.PAGE))
        form = driver.find_element("css selector", 'form.command[data-command="secondary"]')
        for name, value in (("length", "20"), ("diameter", "5"), ("gauge", "24")):
            form.find_element("css selector", f'[name="{name}"]').send_keys(value)
        # The time from the click event to the rows, verdict and message in
        # place and drawn (the next animation frame), as the page measures it.
        times = driver.execute_async_script("""
            const [form, clicks, done] = arguments;
            const button = form.querySelector('[data-action=design]');
            const times = [];
            const once = () => new Promise(resolve => {
              const before = form.dataset.designs || '0';
              const started = performance.now();
              button.click();
              const wait = () => (form.dataset.designs || '0') !== before
                ? requestAnimationFrame(() => resolve(performance.now() - started)) : setTimeout(wait, 0);
              wait();
            });
            (async () => { for (let i = 0; i < clicks; ++i) times.push(await once()); done(times); })();
            """, form, CLICKS)
        inner = float(form.get_attribute("data-design-ms"))
        report = driver.execute_script("return arguments[0].querySelector('.report').textContent;", form)
        assert report.startswith("The number of turns is:"), report
    times = times[5:]  # the first clicks compile the code paths
    print(f"a design from the click to its result drawn, ms: median {statistics.median(times):.1f}, "
          f"most {max(times):.1f} over {len(times)} clicks (the two command runs alone: {inner:.1f})")
    verdict("form design, click to result (median)", statistics.median(times), 50, "ms")


def designer_times():
    url = browser.page_url(support.PAGE)
    cold = []
    for _ in range(LOADS):
        with browser.chromium(1280, 800) as driver:
            driver.get(url)
            cold.append(driver.execute_async_script(
                "const done = arguments[0]; const designer = () => window.korvex && korvex.designer;"
                " const wait = () => designer() && designer().firstDrawingShown() > 0"
                " ? done([designer().firstShown(), designer().firstDrawingShown()]) : setTimeout(wait, 2); wait();"))
    designs = [design for design, _ in cold]
    drawings = [drawing for _, drawing in cold]
    print(f"load to the designer's first design drawn, ms: new browser, median {statistics.median(designs):.0f} "
          f"(least {min(designs):.0f}, most {max(designs):.0f}, of {len(designs)}); its drawing drawn the frame after, "
          f"median {statistics.median(drawings):.0f}")
    verdict("load to the first design, new browser (median)", statistics.median(designs), 300, "ms")
    for model, aim in (("formula", 16.7), ("field", 50)):
        changes(url, model, aim)


# The trace of the frames, each from its start to its presentation on screen,
# and the marks the page makes: enough to tell when a change is on display.
FRAME_TRACE = "benchmark,disabled-by-default-devtools.timeline.frame,blink.user_timing"


def presented(events, changes):
    """For each change (the mark of its input and the mark of its results in
    place, trace clock), the milliseconds from its input to the presentation
    of the first frame that holds it: the first frame presented whose main
    thread's work was handed to the compositor after the results were in place."""
    frames = []
    open_frames = {}
    for event in sorted(events, key=lambda e: e["ts"]):
        if "id2" not in event or not event.get("cat", "").startswith("cc,benchmark"):
            continue
        key = (event["pid"], event["id2"].get("local"))
        if event["name"] == "PipelineReporter" and event["ph"] == "b":
            open_frames[key] = {"state": event["args"]["frame_reporter"]["state"], "commit": None}
        elif event["name"] == "PipelineReporter" and event["ph"] == "e" and key in open_frames:
            frame = open_frames.pop(key)
            frame["presented"] = event["ts"]
            frames.append(frame)
        elif event["name"] == "SendBeginMainFrameToCommit" and event["ph"] == "e" and key in open_frames:
            open_frames[key]["commit"] = event["ts"]
    shown = [frame for frame in frames if frame["state"].startswith("STATE_PRESENTED") and frame["commit"] is not None]
    times = []
    for started, in_place in changes:
        after = [frame for frame in shown if frame["commit"] >= in_place]
        if after:
            times.append((min(after, key=lambda frame: frame["commit"])["presented"] - started) / 1000)
    return times


def changes(url, model, aim):
    with browser.chromium(1280, 800, trace=FRAME_TRACE) as driver:
        browser.open_page(driver, url, view="designer")
        if model != "formula":
            driver.execute_async_script(
                "const [model, done] = arguments; korvex.designer.set(Object.assign(korvex.designer.inputs(),"
                " {model})).then(done);", model)
        driver.get_log("performance")
        # A change typed into the winding length at the start of a frame (as
        # the browser hands on a key), to the summary, each step's figures
        # and the drawing in place; then to that frame drawn (a message
        # posted then is taken once the browser has laid out and painted it
        # and handed it to the compositor), and to the next frame's start.
        times = driver.execute_async_script("""
            const [changes, done] = arguments;
            const form = document.getElementById('designer-form');
            const input = form.querySelector('[name=length]');
            const times = [];
            const once = i => new Promise(resolve => {
              const before = form.dataset.designs;
              const time = {};
              const watch = new MutationObserver(() => {
                if (form.dataset.designs === before) return;
                watch.disconnect();
                performance.mark(`korvex-shown-${i}`);
                const channel = new MessageChannel();
                channel.port1.onmessage = () => { time.drawn = performance.now() - started; };
                channel.port2.postMessage(null);
                requestAnimationFrame(() => { time.frame = performance.now() - started; resolve(time); });
              });
              watch.observe(form, {attributes: true, attributeFilter: ['data-designs']});
              performance.mark(`korvex-change-${i}`);
              const started = performance.now();
              input.value = i % 2 ? '23.5' : '24';
              input.dispatchEvent(new Event('input', {bubbles: true}));
            });
            (async () => { for (let i = 0; i < changes; ++i) times.push(await once(i)); done(times); })();
            """, CLICKS)
        inner = float(driver.find_element("id", "designer-form").get_attribute("data-design-ms"))
        result = driver.execute_script("return korvex.designer.result();")
        assert result["verdict"] == "accepted", result["verdict"]
        assert (result["inputs"].get("model") or "formula") == model, result["inputs"]
        # The browser hands on what it traced when the page goes.
        driver.get("about:blank")
        events = [json.loads(entry["message"])["message"]["params"] for entry in driver.get_log("performance")]
    events = [event for event in events if "ph" in event]
    marks = {event["name"]: event["ts"] for event in events if event.get("cat") == "blink.user_timing"}
    on_screen = presented(events, [(marks[f"korvex-change-{i}"], marks[f"korvex-shown-{i}"])
                                   for i in range(5, CLICKS)
                                   if f"korvex-change-{i}" in marks and f"korvex-shown-{i}" in marks])
    times = times[5:]  # the first changes compile the code paths
    frame = [time["frame"] for time in times]
    drawn = [time["drawn"] for time in times]
    print(f"a designer change ({model} model) to its results and drawing in the next frame, ms: median "
          f"{statistics.median(frame):.1f}, most {max(frame):.1f} over {len(frame)} changes; the frame that holds them "
          f"drawn (laid out, painted, handed to the compositor) at a median {statistics.median(drawn):.1f} "
          f"(most {max(drawn):.1f}), of which the command runs and the redraw's script {inner:.1f}")
    if on_screen:
        print(f"  that frame presented on screen (the browser's trace): median {statistics.median(on_screen):.1f} ms "
              f"after the input, least {min(on_screen):.1f}, most {max(on_screen):.1f}, over {len(on_screen)} changes")
    verdict(f"designer change, {model} model, to its redrawn results (median)", statistics.median(frame), aim, "ms")


def sweep_times():
    native = []
    for _ in range(SWEEPS):
        started = time.perf_counter()
        done = subprocess.run([str(support.NATIVE), *SWEEP], capture_output=True, env=support.clean_environment(),
                              check=True)
        native.append(time.perf_counter() - started)
    native_out = done.stdout.decode()
    rows = native_out.count("\n") - 1
    with browser.chromium() as driver:
        browser.open_page(driver, browser.page_url(support.PAGE))
        page = []
        for _ in range(SWEEPS):
            result = driver.execute_async_script("""
                const [args, done] = arguments;
                const started = performance.now();
                korvex.run(args).then(result => done({ms: performance.now() - started, status: result.status,
                                                      length: result.stdout.length, stdout: result.stdout}));
                """, SWEEP)
            page.append(result["ms"] / 1000)
        same = result["stdout"] == native_out
    ratio = statistics.median(page) / statistics.median(native)
    print(f"a sweep of {rows:,} designs ({' '.join(SWEEP)}), CSV, {len(native_out):,} bytes:")
    print(f"  native: {statistics.median(native):.3f} s ({rows / statistics.median(native):,.0f} designs/s)")
    print(f"  page:   {statistics.median(page):.3f} s ({rows / statistics.median(page):,.0f} designs/s), "
          f"{ratio:.1f} times the native time; the same output: {'yes' if same else 'NO'}")
    if not same or rows != 100_000:
        missed.append("sweep output")


def main():
    if not support.PAGE.exists():
        print(f"web_page.py: no page at {support.PAGE}; make web builds it", file=sys.stderr)
        return 1
    sizes()
    load_times()
    design_times()
    designer_times()
    sweep_times()
    if missed:
        print(f"MISSED: {', '.join(missed)}")
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main())
