#!/usr/bin/env python3
"""Random command lines through the built program.

Every command and option is read from the program's own help texts; each line
is made of them with values drawn from plausible designs and from hostile
forms (empty, beyond single range, broken lists and ranges, ranges finer than
single precision, repeated and unknown options, files that are no design).
Each line runs with standard input from /dev/null, in a scratch directory of
its own worker, under a time limit. A line fails when the program hangs, dies
by a signal (a sanitizer's report aborts it), ends with a status no command
ends with (0, 1, 64, 65, 66, 74; the harness sends no signal and gives no
input), calls a failure success ("error" on standard error with status 0), or
prints --json rows that are not JSON objects.

Usage: scripts/fuzz-command-lines.py [--lines N] [--seed S] [--jobs J]
           [--time-limit SECONDS] [--line K] [KORVEX ...]
  KORVEX: the programs to run (default build/korvex); each runs every line.
  --line K runs line K of the seed alone and shows its command line.
Exit status 0 when no line failed, 1 otherwise (the failing lines are listed
with the seed and number that make them again).
"""

import argparse
import concurrent.futures
import json
import os
import random
import re
import shlex
import shutil
import subprocess
import sys
import tempfile
import threading

STATUSES = {0, 1, 64, 65, 66, 74}

# Plausible magnitudes by the unit --help shows for a number.
UNIT_VALUES = {
    "IN": (0.0625, 60),
    "KHZ": (20, 2000),
    "UF": (0.001, 0.2),
    "V": (500, 30000),
    "MA": (5, 200),
    "VA": (50, 10000),
    "GAUGE": (10, 30),
    "RPM": (100, 20000),
    "N": (1, 2000),
    "OHM": (0.1, 10000),
    "A": (0.01, 100),
    "MH": (0.01, 1000),
}

HOSTILE_NUMBERS = [
    "0", "-0", "-1", "", " ", "\t", "abc", "1e39", "-1e39", "1e38", "3.4028236e38", "1e-45", "1e-50", "1e-300",
    "nan", "NaN", "inf", "-inf", "1D3", "1d-3", " 1 0 ", "+5", "5.", ".5", ".", "1e", "e5", "0x10", "1_000",
    "9" * 400, "0." + "0" * 300 + "1", "--", "-", "=", "\u00e9", "1,,2", ",", ",1", "1,", ":", "::", "1:2",
    "1:2:3:4", "1:x:1", "10:20:0", "10:20:-1", "20:10:1", "-5:5:1", "20:20:1e-45", "1e38:1e38:1",
    "20:20:1e-20", "20:20.00001:1e-12", "20:20.000001:0.000001", "1:1e9:1", "1:1e9:0.0001", "1e30:1e38:1e30",
    "-1e38:1e38:1e37", "3e38:3.4e38:1e30", "0:0:1", "1:1:1", "1e-45:1e-44:1e-45", "-1e-45:1e-45:1e-46",
    "5,0,6", "-3:9:0.5", "1:2:1e-7",
]

HOSTILE_WORDS = ["", " ", "bogus", "NEON", "rotary ", "1", "-", "--", "\u00e9", "a" * 300]

SHARDS = ["1/1", "1/3", "3/3", "0/3", "4/3", "a/b", "1/0", "1/", "/3", "99999999999999/1", "1/999999999999",
          "", "2/2/2", "-1/3"]

UNKNOWN = ["--bogus", "--spacin", "-x", "---", "--=", "--json=maybe", "5", "extra", "-", "--", "--length-", "-h5"]


class Option:
    """An option as --help shows it: its name, its kind, its unit or words, and
    the answer of a word option it goes with."""

    def __init__(self, name, kind, detail, with_answer):
        self.name = name
        self.kind = kind
        self.detail = detail
        self.with_answer = with_answer


# The options every command of a kind has besides its own, and how often a
# line that is meant to run gives each.
COMMON = {"--json": 0.25, "--csv": 0.2, "--print": 0.05, "--schema": 0.01, "--inputs": 0.05, "--drawing": 0.06,
          "--tiles": 0.03, "--accepted": 0.1, "--shard": 0.05}


def run_help(binary, words):
    done = subprocess.run([binary, *words, "--help"], stdin=subprocess.DEVNULL, capture_output=True,
                          text=True, timeout=30, check=False)
    if done.returncode != 0:
        sys.exit(f"fuzz-command-lines: {binary} {' '.join(words)} --help ended with {done.returncode}")
    return done.stdout


def discover(binary):
    """The commands and their options, as {name: [(option, kind, detail)]}."""
    commands = {}
    listing = False
    for line in run_help(binary, []).splitlines():
        if line.startswith("Commands"):
            listing = True
            continue
        if listing and not line.strip():
            break
        match = re.match(r"^  ([a-z][a-z-]*(?: [a-z][a-z-]*)?)(?:  +|$)", line)
        if listing and match:
            commands[match.group(1)] = []
    if not commands:
        sys.exit("fuzz-command-lines: no command found in korvex --help")
    for name in commands:
        for line in run_help(binary, name.split()).splitlines():
            match = re.match(r"^  (?:-h,)?(--[a-z-]+)(?: (\S+))?\s{2,}(.*)$", line)
            if not match or match.group(1) == "--help":
                continue
            option, type_name, help_text = match.groups()
            with_answer = re.search(r"\(with (--[a-z-]+) ([a-z-]+)\)", help_text)
            with_answer = with_answer.groups() if with_answer else None
            if type_name is None:
                commands[name].append(Option(option, "flag", None, with_answer))
            elif type_name == "WORD":
                words = re.findall(r"\(([a-z|-]+)(?:; default [a-z-]+)?\)$", help_text)
                commands[name].append(Option(option, "word", words[-1].split("|") if words else ["x"], with_answer))
            else:
                commands[name].append(Option(option, "number", type_name, with_answer))
    return commands


def plausible(rng, unit):
    low, high = UNIT_VALUES.get(unit, (0.01, 1000))
    if unit == "GAUGE":
        return str(rng.randrange(10, 31, 2))
    value = low * (high / low) ** rng.random()
    return f"{value:.{rng.randint(0, 4)}g}" if rng.random() < 0.3 else f"{value:.4g}"


class Line:
    """One random command line, with what its run needs beside it."""

    def __init__(self, rng, commands):
        self.rng = rng
        # A sweep of many combinations is allowed to run long: such a line is
        # drawn again.
        while True:
            self.files = {}  # name -> text, written in the worker's directory before the run
            self.env = {}
            self.combinations = 1
            self.args = self.make(commands)
            if self.combinations <= 2000:
                break

    def number(self, unit):
        rng = self.rng
        roll = rng.random()
        if roll < self.hostility:
            if rng.random() < 0.1:
                return "".join(chr(rng.randint(1, 255)) for _ in range(rng.randint(1, 12)))
            return rng.choice(HOSTILE_NUMBERS)
        roll = rng.random()
        if roll < 0.8:
            return plausible(rng, unit)
        if roll < 0.9:
            count = rng.randint(2, 4)
            self.combinations *= count
            return ",".join(plausible(rng, unit) for _ in range(count))
        start = float(plausible(rng, unit))
        count = rng.randint(1, 8)
        step = start * rng.uniform(0.01, 0.5)
        self.combinations *= count
        return f"{start:.6g}:{start + (count - 1) * step:.6g}:{step:.6g}"

    def value_of(self, option):
        rng = self.rng
        hostile = rng.random() < self.hostility
        if option.kind == "word":
            return rng.choice(HOSTILE_WORDS if hostile else option.detail)
        if option.detail == "FILE.json":
            return self.inputs_file(hostile)
        if option.detail == "FILE.svg":
            return rng.choice(["sub/none/coil.svg", ".", "", "coil", "dir.svg", "a b.svg"]) if hostile else "coil.svg"
        if option.detail == "K/N":
            return rng.choice(SHARDS) if hostile else rng.choice(SHARDS[:3])
        if option.detail == "a4|letter":
            return rng.choice(["a3", "", "A4"]) if hostile else rng.choice(["a4", "letter"])
        return self.number(option.detail)

    def inputs_file(self, hostile):
        rng = self.rng
        if hostile and rng.random() < 0.3:
            return rng.choice(["/dev/null", "/dev/zero", ".", "none.json", "", "dir.svg"])
        body = {}
        for option in self.options:
            if option.kind != "number" or rng.random() < 0.3:
                continue
            key = option.name[2:].replace("-", "_")
            body[key] = float(plausible(rng, option.detail)) if not hostile else rng.choice(
                [rng.uniform(0.01, 100), 20, "neon", True, None, [1], "x", 1e300, -5])
        text = json.dumps({"inputs": body} if rng.random() < 0.5 else body)
        if hostile and rng.random() < 0.5:
            text = rng.choice([text[: len(text) // 2], text.replace("{", '{"length": 1, ', 1), "[1, 2]",
                               '{"length": 1e39}', '{"a": 1, "a": 2}', " " * (1 << 20) + "{}", "{}"])
        self.files["inputs.json"] = text
        return "inputs.json"

    def make(self, commands):
        rng = self.rng
        if rng.random() < 0.02:
            return rng.choice([["--help"], ["-h"], ["--version"], ["--version", "x"], ["--bogus"], ["bogus"],
                               ["capacitor"], ["capacitor", "bogus"], ["capacitor", "--help"], ["rotary-gap"],
                               ["-"], [""], ["--help", "--help"], ["chart", "-h"]])
        # About half the lines are meant to run, the rest are broken in places.
        self.hostility = 0.0 if rng.random() < 0.5 else 0.3
        name = rng.choice(sorted(commands))
        self.options = [option for option in commands[name] if option.name not in COMMON]
        common = [option for option in commands[name] if option.name in COMMON]
        args = name.split()
        words = {}
        chosen = []
        for option in self.options:
            if option.kind == "word" and rng.random() < 0.9:
                words[option.name] = rng.choice(option.detail)
        for option in self.options:
            fits = option.with_answer is None or words.get(option.with_answer[0]) == option.with_answer[1]
            given = 0.95 if fits else 0.02
            if option.kind == "flag":
                given = 0.3 if fits else 0.02
            if rng.random() < (given if self.hostility == 0 else 0.75):
                chosen.append(option)
        chosen += [option for option in common if rng.random() < COMMON[option.name] * (1 + 2 * self.hostility)]
        rng.shuffle(chosen)
        for option in chosen:
            if option.name == "--print":
                self.env["KORVEX_PRINTER"] = rng.choice(["", "printer.txt", "/dev/null", "/dev/full", "."])
            if option.kind == "flag":
                flag = option.name
                if rng.random() < self.hostility:
                    flag += "=" + rng.choice(["true", "false", "", "2"])
                args.append(flag)
                continue
            if option.kind == "word" and option.name in words and rng.random() >= self.hostility:
                value = words[option.name]
            else:
                value = self.value_of(option)
            form = rng.random()
            if form < 0.8 or self.hostility == 0:
                args += [option.name, value]
            elif form < 0.9:
                args.append(option.name + "=" + value)
            elif form < 0.95:
                args.append(option.name)
            else:
                args.append(option.name + "=")
        if self.hostility and chosen and rng.random() < 0.1:
            option = rng.choice(chosen)
            args += [option.name] if option.kind == "flag" else [option.name, self.value_of(option)]
        if self.hostility and rng.random() < 0.15:
            args.insert(rng.randint(len(name.split()), len(args)), rng.choice(UNKNOWN))
        return args


def check(line, done):
    """What is wrong with a run, or None."""
    if done.returncode < 0:
        return f"killed by signal {-done.returncode}"
    if done.returncode not in STATUSES:
        return f"exit status {done.returncode}"
    err = done.stderr.decode(errors="replace")
    if done.returncode == 0 and re.search(r"write error|internal error|cannot|Try 'korvex", err):
        return "status 0 after an error message"
    if done.returncode == 64 and "Try 'korvex" not in err:
        return "status 64 without a usage message"
    # CLI11 takes -h with anything after it ("-h5") as -h: a help text.
    asks_help = any(word.startswith("-h") or word in ("--help", "--schema") for word in line.args)
    if done.returncode in (0, 65) and "--json" in line.args and not asks_help:
        for row in done.stdout.decode(errors="replace").splitlines():
            try:
                if not isinstance(json.loads(row), dict):
                    return "a --json row that is no object"
            except ValueError:
                return "a --json row that is not JSON"
    return None


local = threading.local()


def worker_directory(root):
    if not hasattr(local, "directory"):
        local.directory = tempfile.mkdtemp(dir=root)
        os.makedirs(os.path.join(local.directory, "dir.svg"))
    return local.directory


def run_line(binary, line, root, time_limit):
    directory = worker_directory(root)
    for name, text in line.files.items():
        with open(os.path.join(directory, name), "w", encoding="utf-8") as file:
            file.write(text)
    env = dict(os.environ)
    env.pop("KORVEX_PRINTER", None)
    env.update(line.env)
    # A sanitizer's report aborts the program (ASan alone would exit with 1).
    env["ASAN_OPTIONS"] = "abort_on_error=1:detect_leaks=1"
    env["UBSAN_OPTIONS"] = "halt_on_error=1:abort_on_error=1:print_stacktrace=1"
    try:
        done = subprocess.run([binary, *line.args], cwd=directory, env=env, stdin=subprocess.DEVNULL,
                              capture_output=True, timeout=time_limit, check=False)
    except subprocess.TimeoutExpired:
        return f"no end within {time_limit} s", "", None
    return check(line, done), done.stderr.decode(errors="replace")[-2000:], done.returncode


def main():
    parser = argparse.ArgumentParser(description=__doc__.split("\n\n")[0])
    parser.add_argument("programs", nargs="*", default=["build/korvex"])
    parser.add_argument("--lines", type=int, default=20000)
    parser.add_argument("--seed", type=int, default=None)
    parser.add_argument("--jobs", type=int, default=min(8, os.cpu_count() or 1))
    parser.add_argument("--time-limit", type=float, default=20)
    parser.add_argument("--line", type=int, default=None)
    options = parser.parse_args()
    seed = options.seed if options.seed is not None else random.SystemRandom().randrange(1 << 32)
    numbers = [options.line] if options.line is not None else range(options.lines)
    failed = 0
    for binary in options.programs:
        binary = os.path.abspath(binary)
        commands = discover(binary)
        root = tempfile.mkdtemp(prefix="korvex-fuzz-lines-")
        statuses = {}
        try:
            lines = {k: Line(random.Random(seed * 1_000_003 + k), commands) for k in numbers}
            if options.line is not None:
                print(shlex.join(["korvex", *lines[options.line].args]), lines[options.line].env)
            with concurrent.futures.ThreadPoolExecutor(max_workers=options.jobs) as pool:
                runs = {pool.submit(run_line, binary, line, root, options.time_limit): k for k, line in lines.items()}
                for run in concurrent.futures.as_completed(runs):
                    wrong, err, status = run.result()
                    statuses[status] = statuses.get(status, 0) + 1
                    if wrong is None:
                        continue
                    failed += 1
                    k = runs[run]
                    if failed <= 20:
                        print(f"FAIL {wrong}: --seed {seed} --line {k}: "
                              f"{' '.join(f'{n}={shlex.quote(v)}' for n, v in lines[k].env.items())} "
                              f"{shlex.join([binary, *lines[k].args])}\n{err}", file=sys.stderr)
        finally:
            shutil.rmtree(root, ignore_errors=True)
        print(f"fuzz-command-lines: {len(numbers)} lines through {binary} (seed {seed}): "
              f"{'no failure' if failed == 0 else f'{failed} failed'}; statuses "
              f"{', '.join(f'{k}: {n}' for k, n in sorted(statuses.items(), key=lambda item: str(item[0])))}",
              file=sys.stderr)
    return 1 if failed else 0


if __name__ == "__main__":
    sys.exit(main())
