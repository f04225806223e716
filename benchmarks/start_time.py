#!/usr/bin/python3
"""Start to first screen: marola against a minimal curses program.

Each is started on a pseudo-terminal of 80x25 and timed from the start to
the moment its first screen ("Hit any key to continue") has been written;
the two run in turn (A B A B ...), and the medians of each are compared.
Beside the time on the clock, the CPU time each has used by then (from
/proc/PID/schedstat), which other work on the machine disturbs less.

    benchmarks/start_time.py [--build DIR] [--pairs N]

The build folder (default build/) holds marola and benchmarks/bare_curses.
"""

import argparse
import os
import statistics
import sys
import tempfile

sys.dont_write_bytecode = True
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from pty_run import PtyProgram, compared_programs  # noqa: E402

MARKER = b"continue"


def start_once(argv):
    """Seconds to the first screen, and the CPU seconds used by then."""
    program = PtyProgram(argv)
    try:
        seconds = program.read_until(MARKER)
        return seconds, program.cpu_ns() / 1e9
    finally:
        program.kill()


def main():
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("--pairs", type=int, default=200)
    args, marola, bare = compared_programs(parser, "start_time")

    # Run from an empty folder, as a user would from a project folder.
    with tempfile.TemporaryDirectory() as work:
        os.chdir(work)
        for _ in range(5):  # warm the page cache
            start_once([marola])
            start_once([bare])
        a, b = [], []
        for _ in range(args.pairs):
            a.append(start_once([marola]))
            b.append(start_once([bare]))
    wa, wb = (statistics.median(t for t, _ in runs) for runs in (a, b))
    ca, cb = (statistics.median(c for _, c in runs) for runs in (a, b))
    print(f"start to first screen, medians of {args.pairs} pairs:")
    print(f"  {'':12} {'clock ms':>9} {'CPU ms':>8}")
    print(f"  {'marola':12} {wa * 1e3:9.3f} {ca * 1e3:8.3f}")
    print(f"  {'bare curses':12} {wb * 1e3:9.3f} {cb * 1e3:8.3f}")
    print(f"  {'ratio':12} {wa / wb:9.3f} {ca / cb:8.3f}")


if __name__ == "__main__":
    main()
