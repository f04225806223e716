#!/usr/bin/python3
"""What one key costs: marola against a bare curses echo.

Both run on a pseudo-terminal of 80x25, or of the size given. For each kind of key, a typed digit,
a Backspace that takes it back and a move of the form's marker (Up and Down
in turn), the script sends one key at a time, waits until the program has
answered and gone quiet, and counts the bytes it wrote to the terminal and
the CPU time it used (from /proc/PID/schedstat). marola's digits and
Backspaces go to the main menu's prompt in the preset colours, its marker
moves over option 6's form; the bare echo (benchmarks/bare_curses) does the
same on an empty screen. The two run in turn (A B A B ...); the figures are
the mean bytes and the median CPU per key.

    benchmarks/key_cost.py [--build DIR] [--rounds N] [--keys N] [--size COLUMNSxROWS]
"""

import argparse
import os
import statistics
import sys
import tempfile

sys.dont_write_bytecode = True
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from pty_run import PtyProgram, compared_programs  # noqa: E402

# The arrows as xterm sends them in keypad mode, which both programs turn on.
UP, DOWN, BACKSPACE = b"\x1bOA", b"\x1bOB", b"\x7f"
KINDS = ("digit", "backspace", "marker")


def settle(program, key, quiet):
    program.send(key)
    program.read_quiet(quiet)


def measure(program, key, quiet):
    before = program.cpu_ns()
    program.send(key)
    written = program.read_quiet(quiet)
    return len(written), program.cpu_ns() - before


def marola_session(path, keys, quiet, figures, size):
    program = PtyProgram([path], term="xterm", columns=size[0], rows=size[1])
    try:
        program.read_until(b"continue")
        settle(program, b" ", quiet)  # past the title
        settle(program, b"2", quiet)  # preset colours: the main menu
        for _ in range(keys):
            for kind, key in (("digit", b"5"), ("backspace", BACKSPACE)):
                figures[kind].append(measure(program, key, quiet))
        settle(program, b"6\r", quiet)  # option 6's form, four values
        for value in (b"2000\r", b"670\r", b"150\r", b"380\r"):
            settle(program, value, quiet)
        settle(program, UP, quiet)  # the marker starts
        for i in range(keys):
            figures["marker"].append(measure(program, UP if i % 2 else DOWN, quiet))
    finally:
        program.kill()


def bare_session(path, keys, quiet, figures, size):
    program = PtyProgram([path], term="xterm", columns=size[0], rows=size[1])
    try:
        program.read_until(b"continue")
        settle(program, b" ", quiet)
        for _ in range(keys):
            for kind, key in (("digit", b"5"), ("backspace", BACKSPACE)):
                figures[kind].append(measure(program, key, quiet))
        for i in range(keys):
            figures["marker"].append(measure(program, UP if i % 2 == 0 else DOWN, quiet))
    finally:
        program.kill()


def main():
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("--rounds", type=int, default=6)
    parser.add_argument("--keys", type=int, default=40, help="keys of each kind per round")
    parser.add_argument("--quiet", type=float, default=0.02, help="seconds of silence that end an answer")
    parser.add_argument("--size", default="80x25", help="the terminal's columns and rows, 80x25 or larger")
    args, marola, bare = compared_programs(parser, "key_cost")
    try:
        size = tuple(int(n) for n in args.size.split("x"))
    except ValueError:
        size = ()
    if len(size) != 2 or size[0] < 80 or size[1] < 25:
        raise SystemExit(f"key_cost: --size {args.size}: columns x rows of at least 80x25, e.g. 120x40")

    a = {kind: [] for kind in KINDS}
    b = {kind: [] for kind in KINDS}
    with tempfile.TemporaryDirectory() as work:
        os.chdir(work)
        for _ in range(args.rounds):
            marola_session(marola, args.keys, args.quiet, a, size)
            bare_session(bare, args.keys, args.quiet, b, size)

    print(f"per key at {size[0]}x{size[1]}, {args.rounds} rounds of {args.keys} keys of each kind:")
    print(f"  {'':10} {'marola':>16} {'bare curses':>16} {'ratio':>14}")
    print(f"  {'':10} {'bytes':>7} {'CPU us':>8} {'bytes':>7} {'CPU us':>8} {'bytes':>6} {'CPU':>7}")
    for kind in KINDS:
        ab = statistics.mean(n for n, _ in a[kind])
        bb = statistics.mean(n for n, _ in b[kind])
        ac = statistics.median(t for _, t in a[kind]) / 1e3
        bc = statistics.median(t for _, t in b[kind]) / 1e3
        print(f"  {kind:10} {ab:7.1f} {ac:8.1f} {bb:7.1f} {bc:8.1f} {ab / bb:6.2f} {ac / bc:7.2f}")


if __name__ == "__main__":
    main()
