#!/usr/bin/env python3
"""The field model's time in the browser page, in headless Chromium, beside
its aim of at most 5 ms a design:
  - one design through korvex.run, from the call to its output (the whole
    command: options, both models, the text), bare and with a 24 x 6 inch
    toroid;
  - the time per design of a 400-design sweep through korvex.run, bare and
    with the toroid (the command's own cost spread over the sweep), against
    the same sweep of the native program (both outputs checked to be the
    same bytes).
Prints met or MISSED for each aim; exits 1 when one is missed.

Usage: bench/web_field.py [PAGE [NATIVE]]   (default build-web/korvex.html, build/korvex)
"""
import os
import pathlib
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

AIM_MS = 5
RUNS = 40
SWEEPS = 3
DESIGN = ["secondary", "--model", "field", "--length", "20", "--diameter", "5", "--gauge", "24"]
TOROID = ["--toroid", "24,6"]
# 20 lengths by 20 diameters, every one accepted by the formula, so that the
# field model runs for each.
SWEEP = ["secondary", "--model", "field", "--length", "10:19.5:0.5", "--diameter", "5:6.9:0.1", "--gauge", "24",
         "--csv"]
missed = []


def verdict(name, value, unit="ms"):
    good = value <= AIM_MS
    if not good:
        missed.append(name)
    print(f"  {name}: {value:.2f} {unit} (aim: at most {AIM_MS} {unit}) {'met' if good else 'MISSED'}")


def timed_runs(driver, args, runs):
    return driver.execute_async_script("""
        const [args, runs, done] = arguments;
        (async () => {
          const times = [];
          let last;
          for (let i = 0; i < runs; ++i) {
            const started = performance.now();
            last = await korvex.run(args);
            times.push(performance.now() - started);
          }
          done({times, status: last.status, stdout: last.stdout});
        })();
        """, args, runs)


def native_seconds(args):
    times = []
    for _ in range(SWEEPS):
        started = time.perf_counter()
        done = subprocess.run([str(support.NATIVE), *args], capture_output=True, env=support.clean_environment(),
                              check=True)
        times.append(time.perf_counter() - started)
    return statistics.median(times), done.stdout.decode()


def main():
    if not support.PAGE.exists():
        print(f"web_field.py: no page at {support.PAGE}; make web builds it", file=sys.stderr)
        return 1
    with browser.chromium() as driver:
        browser.open_page(driver, browser.page_url(support.PAGE))
        print("one field design through korvex.run, from the call to its output, ms:")
        for name, args in (("bare", DESIGN), ("with a 24 x 6 inch toroid", DESIGN + TOROID)):
            result = timed_runs(driver, args, RUNS)
            assert result["status"] == 0 and "FIELD MODEL" in result["stdout"], result
            times = result["times"][5:]  # the first runs compile the code paths
            print(f"  {name}: median {statistics.median(times):.2f}, least {min(times):.2f}, "
                  f"most {max(times):.2f} over {len(times)} runs")
            verdict(f"one design {name} (median)", statistics.median(times))
        for name, args in (("bare", SWEEP), ("with a 24 x 6 inch toroid", SWEEP + TOROID)):
            result = timed_runs(driver, args, SWEEPS)
            rows = result["stdout"].count("\n") - 1
            page = statistics.median(result["times"]) / rows
            native, native_out = native_seconds(args)
            same = native_out == result["stdout"]
            print(f"a sweep of {rows} field designs {name}: page {page:.2f} ms a design, native "
                  f"{1000 * native / rows:.2f} ms ({page / (1000 * native / rows):.1f} times); "
                  f"the same output: {'yes' if same else 'NO'}")
            if not same or rows != 400:
                missed.append(f"sweep output {name}")
            verdict(f"a design of the sweep {name}", page)
    if missed:
        print(f"MISSED: {', '.join(missed)}")
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main())
