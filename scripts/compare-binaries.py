#!/usr/bin/env python3
"""Runs the same seeded random dialogue sessions through two builds of KORVEX
in stream mode and compares them byte for byte: standard output, standard
error, exit status and the printed file. For a change that must not change
behaviour (a restructuring), every session must agree.

  scripts/compare-binaries.py OLD NEW [--sessions N] [--seed S] [--jobs J]

Sessions are the program seed corpus (fuzz/corpus/program/) changed at
random: lines dropped, added or replaced by choices, numbers of every size
and sign, bad text, yes and no; or wholly random lines.
"""
import argparse
import concurrent.futures
import os
import random
import subprocess
import sys
import tempfile

HERE = os.path.dirname(os.path.abspath(__file__))
CORPUS = os.path.join(HERE, '..', 'fuzz', 'corpus', 'program')

FIXED = ['0', '-0', '1E38', '-1E38', '3.4E38', '-3.4E38', '1E-38', '-1E-38', '1E-45', '2.5', '-2.5',
         '0.5', '11.5', '12.5', '.001', '1E-4', '255', '256', '-1', '65536', '1D3', '1.5E+5',
         '99999999', '.5E-40', '3.4028236E38', '-0.0004', '-0.02']
WORDS = ['y', 'Y', 'n', 'N', '', ' y ', 'yes', 'abc', '1,2', '12abc', '"y"', '\t', ' ' * 300]


def number(rng):
    kind = rng.randrange(6)
    if kind == 0:
        return rng.choice(FIXED)
    if kind == 1:
        return str(rng.randrange(13))
    if kind == 2:
        return str(rng.randrange(1, 60000))
    if kind == 3:
        return repr(round(rng.uniform(-100, 100), rng.randrange(5)))
    if kind == 4:
        return '%g' % (rng.uniform(0.001, 50) * 10 ** rng.randrange(-3, 5))
    return '%.7g' % rng.uniform(0, 40)


def line(rng):
    return number(rng) if rng.randrange(3) else rng.choice(WORDS)


def session(rng, scripts):
    if rng.randrange(4) == 0:
        lines = [line(rng) for _ in range(1 + rng.randrange(150))]
    else:
        script = rng.choice(scripts)
        rate = 4 + rng.randrange(30)
        lines = []
        for scripted in script:
            if rng.randrange(rate) == 0:
                continue
            if rng.randrange(rate) == 0:
                lines.append(line(rng))
            lines.append(line(rng) if rng.randrange(rate) == 0 else scripted)
        if rng.randrange(2) == 0:
            lines = lines[:rng.randrange(len(lines) + 1)]
    text = ''.join(l + '\n' for l in lines)
    if text and rng.randrange(10) == 0:
        text = text[:-1]
    return text


def run(binary, text):
    with tempfile.TemporaryDirectory() as work:
        printer = os.path.join(work, 'KORVEX.PRN')
        env = dict(os.environ, KORVEX_PRINTER=printer, TERM='dumb')
        done = subprocess.run([binary], input=text.encode('latin-1'), capture_output=True, env=env,
                              cwd=work, timeout=60)
        printed = open(printer, 'rb').read() if os.path.exists(printer) else None
        return done.returncode, done.stdout, done.stderr, printed


def compare(args, index):
    rng = random.Random(args.seed * 1000003 + index)
    text = session(rng, args.scripts)
    old = run(args.old, text)
    new = run(args.new, text)
    if old == new:
        return None
    names = ['status', 'stdout', 'stderr', 'printer']
    what = [n for n, a, b in zip(names, old, new) if a != b]
    return index, text, what


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument('old')
    parser.add_argument('new')
    parser.add_argument('--sessions', type=int, default=2000)
    parser.add_argument('--seed', type=int, default=1)
    parser.add_argument('--jobs', type=int, default=os.cpu_count() or 2)
    args = parser.parse_args()
    args.old = os.path.abspath(args.old)
    args.new = os.path.abspath(args.new)
    args.scripts = []
    for name in sorted(os.listdir(CORPUS)):
        with open(os.path.join(CORPUS, name), encoding='latin-1') as f:
            args.scripts.append(f.read().split('\n'))
    differing = 0
    with concurrent.futures.ThreadPoolExecutor(args.jobs) as pool:
        for result in pool.map(lambda i: compare(args, i), range(args.sessions)):
            if result is None:
                continue
            differing += 1
            if differing <= 5:
                index, text, what = result
                print('session %d differs in %s; input:\n%s' % (index, ', '.join(what), text[:2000]))
    print('%d sessions, %d differ' % (args.sessions, differing))
    return 1 if differing else 0


if __name__ == '__main__':
    sys.exit(main())
