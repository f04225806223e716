#!/usr/bin/python3
"""Times 1,000,000 Z-factor solves: marola.z_factor on one thread and on all
threads against a fair vectorised NumPy Newton solve of the same
Dranchuk-Purvis-Robinson equation, and the cost of one scalar call. Reports
the ratios measured side by side in the same run.

The NumPy solve is written as well as NumPy allows: the same equation and
stopping rule (|F'| < 1e-5 before a step, |F| < 1e-5 for the step taken, 60
steps at most), the points in blocks that stay in the processor's cache,
the polynomials in Horner form, in-place ufuncs into buffers made once, and
each point dropped from the work as soon as it has converged.

With --pyrestoolbox PATH (a folder holding the pyrestoolbox package's
source; nothing is fetched or installed), pyResToolbox's vectorised Z factor
(gas_z, Dranchuk-Abou-Kassem) is timed on the same points as a second
baseline.

Run by hand after a build, with the system Python:

    PYTHONPATH=build/python /usr/bin/python3 benchmarks/python_z_benchmark.py

Targets: one thread at least 2.5x the fair NumPy solve (and 3x
pyResToolbox's), all threads at least 10x one thread on 15 cores; a scalar
call at most 2 us.
"""

import argparse
import os
import sys
import time

import numpy as np

here = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(here, "..", "build", "python"))
import marola  # noqa: E402

# Dranchuk, Purvis and Robinson (1974) coefficients, A5 A6 as the program
# holds it.
A1, A2, A3, A4, A5, A5A6, A7, A8 = 0.3151, -1.0467, -0.5783, 0.5353, -0.6123, 0.06423, 0.6816, 0.6845
TOLERANCE = 1e-5
LIMIT = 60


def numpy_z(tr, pr, block=16384):
    """Z for arrays of Tr and Pr by Newton's method on the reduced density x,
        F(x)  = (((A5A6 x^3 + c3) x + c2) x + Tr) x + e x^3 (1 + A8 x^2) exp(-A8 x^2) - 0.27 Pr,
        F'(x) = ((6 A5A6 x^3 + 3 c3) x + 2 c2) x + Tr + e x^2 ((3 - 2 A8 x^2) A8 x^2 + 3) exp(-A8 x^2),
    c3 = A4 Tr + A5, c2 = A1 Tr + A2 + A3 / Tr^2, e = A7 / Tr^2, from
    x0 = 0.27 Pr / Tr + 0.24 - 0.087 Tr held to 0.1 .. 2; Z = 0.27 Pr / (Tr x).
    NaN where a point does not converge."""
    n = tr.size
    z = np.empty(n)
    buffers = [np.empty(block) for _ in range(6)]
    for start in range(0, n, block):
        t = tr[start : start + block]
        p = pr[start : start + block]
        m = t.size
        t2 = t * t
        c3 = A4 * t + A5
        c2 = A1 * t + A2 + A3 / t2
        e = A7 / t2
        c3_3 = 3 * c3
        c2_2 = 2 * c2
        target = 0.27 * p
        x = np.clip(target / t + 0.24 - 0.087 * t, 0.1, 2.0)
        where = np.arange(start, start + m)
        out = z
        for _ in range(LIMIT):
            m = x.size
            x2, x3, u, f, df, w = (b[:m] for b in buffers)
            np.multiply(x, x, out=x2)
            np.multiply(x2, x, out=x3)
            np.multiply(x2, -A8, out=u)  # -A8 x^2
            np.exp(u, out=w)
            np.multiply(w, e, out=w)  # e exp(-A8 x^2)
            # F
            np.multiply(x3, A5A6, out=f)
            np.add(f, c3, out=f)
            np.multiply(f, x, out=f)
            np.add(f, c2, out=f)
            np.multiply(f, x, out=f)
            np.add(f, t, out=f)
            np.multiply(f, x, out=f)
            np.subtract(1, u, out=df)  # 1 + A8 x^2
            np.multiply(df, x3, out=df)
            np.multiply(df, w, out=df)
            np.add(f, df, out=f)
            np.subtract(f, target, out=f)
            # F'
            np.multiply(x3, 6 * A5A6, out=df)
            np.add(df, c3_3, out=df)
            np.multiply(df, x, out=df)
            np.add(df, c2_2, out=df)
            np.multiply(df, x, out=df)
            np.add(df, t, out=df)
            np.multiply(u, 2, out=u)  # -2 A8 x^2
            np.add(u, 3, out=u)
            np.multiply(u, x2, out=u)
            np.multiply(u, A8, out=u)
            np.add(u, 3, out=u)
            np.multiply(u, x2, out=u)
            np.multiply(u, w, out=u)
            np.add(df, u, out=df)
            # The step, and the points it ends.
            np.abs(df, out=u)
            flat = u < TOLERANCE
            np.divide(f, df, out=w)
            np.abs(f, out=f)
            done = f < TOLERANCE
            if flat.any():
                w[flat] = 0
                done |= flat
            np.subtract(x, w, out=x)
            if done.any():
                out[where[done]] = target[done] / (t[done] * x[done])
                keep = ~done
                if not keep.any():
                    break
                x, t, c3, c2, c3_3, c2_2, e, target, where = (
                    a[keep] for a in (x, t, c3, c2, c3_3, c2_2, e, target, where)
                )
        else:
            out[where] = np.nan
    return z


def pyrestoolbox_z(path, points):
    """pyResToolbox's vectorised gas_z, or None with the reason when it
    cannot be called. Its gas_z takes one temperature a call with an array
    of pressures, so it runs on a grid of 100 reduced temperatures (1.06 to
    3) by points / 100 reduced pressures (0.1 to 29.9, drawn at random), one
    call a temperature; returns the call and the grid's Tr and Pr, on which
    marola is timed for the ratio."""
    sys.path.insert(0, path)
    try:
        import warnings  # noqa: PLC0415

        from pyrestoolbox import gas  # noqa: PLC0415
    except Exception as e:  # noqa: BLE001
        return None, None, None, f"pyrestoolbox not importable from {path}: {e}"
    warnings.simplefilter("ignore")
    tc, pc = 400.0, 670.0  # deg R, psia: Tr and Pr back to T and P
    temperatures = np.linspace(1.06, 3.0, 100)
    pressures = np.random.default_rng(27).uniform(0.1, 29.9, max(1, points // 100))
    p = pressures * pc

    def call():
        for t in temperatures:
            gas.gas_z(p=p, sg=0.7, degf=t * tc - 459.67, zmethod="DAK", tc=tc, pc=pc)

    try:
        call()
    except Exception as e:  # noqa: BLE001
        return None, None, None, f"pyrestoolbox gas_z refused the call: {e}"
    return call, np.repeat(temperatures, pressures.size), np.tile(pressures, temperatures.size), None


def best_of(repeats, call):
    """The shortest wall time of `repeats` calls, and the shortest CPU time
    of this process (which a loaded machine disturbs less)."""
    wall = cpu = float("inf")
    for _ in range(repeats):
        start, start_cpu = time.perf_counter(), time.process_time()
        call()
        wall = min(wall, time.perf_counter() - start)
        cpu = min(cpu, time.process_time() - start_cpu)
    return wall, cpu


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--points", type=int, default=1_000_000)
    parser.add_argument("--repeats", type=int, default=7)
    parser.add_argument("--scalar-calls", type=int, default=200_000)
    parser.add_argument("--pyrestoolbox", metavar="PATH", help="folder of pyResToolbox's source (a second baseline)")
    a = parser.parse_args()

    rng = np.random.default_rng(26)
    tr = rng.uniform(1.05, 3.0, a.points)
    pr = rng.uniform(0.1, 29.9, a.points)

    # The same equation: the two solves agree to the tolerance.
    z_marola = marola.z_factor(tr, pr)
    z_numpy = numpy_z(tr, pr)
    worst = float(np.max(np.abs(z_marola - z_numpy)))

    prt, prt_why = (None, None)
    if a.pyrestoolbox:
        prt, prt_tr, prt_pr, prt_why = pyrestoolbox_z(a.pyrestoolbox, a.points)

    # Side by side, each in turn, so that a change in the machine's load
    # falls on all of them.
    t_numpy = cpu_numpy = t_one = cpu_one = t_threads = t_prt = t_prt_one = float("inf")
    for _ in range(a.repeats):
        w, c = best_of(1, lambda: numpy_z(tr, pr))
        t_numpy, cpu_numpy = min(t_numpy, w), min(cpu_numpy, c)
        w, c = best_of(1, lambda: marola.z_factor(tr, pr, threads=1))
        t_one, cpu_one = min(t_one, w), min(cpu_one, c)
        t_threads = min(t_threads, best_of(3, lambda: marola.z_factor(tr, pr))[0])
        if prt:
            t_prt = min(t_prt, best_of(1, prt)[0])
            t_prt_one = min(t_prt_one, best_of(1, lambda: marola.z_factor(prt_tr, prt_pr, threads=1))[0])
    n = a.scalar_calls
    f = marola.z_factor
    start = time.perf_counter()
    for _ in range(n):
        f(1.5, 2.0)
    t_scalar = (time.perf_counter() - start) / n

    cores = os.cpu_count()
    load = os.getloadavg()[0]
    print(f"{a.points:,} Z solves (Tr 1.05 to 3, Pr 0.1 to 29.9), best of {a.repeats}; {cores} cores, load {load:.1f}")
    print(f"  largest difference marola - NumPy: {worst:.2e}")
    print(f"  NumPy Newton, fair         {t_numpy * 1e3:9.1f} ms   {t_numpy / a.points * 1e9:7.1f} ns/point")
    if prt:
        print(f"  pyResToolbox gas_z (DAK)   {t_prt * 1e3:9.1f} ms   {t_prt / prt_tr.size * 1e9:7.1f} ns/point"
              f"   (100 Tr x {prt_tr.size // 100:,} Pr; marola, threads=1, there: {t_prt_one * 1e3:.1f} ms)")
    elif prt_why:
        print(f"  ({prt_why})")
    print(f"  marola, threads=1          {t_one * 1e3:9.1f} ms   {t_one / a.points * 1e9:7.1f} ns/point")
    print(f"  marola, all threads        {t_threads * 1e3:9.1f} ms   {t_threads / a.points * 1e9:7.1f} ns/point")
    print(f"  marola, one scalar call    {t_scalar * 1e6:9.3f} us")
    checks = [
        ("one thread vs NumPy", t_numpy / t_one, ">= 2.5x", t_numpy / t_one >= 2.5),
        ("one thread, CPU time", cpu_numpy / cpu_one, ">= 2.5x", cpu_numpy / cpu_one >= 2.5),
    ]
    if prt:
        checks.append(("one thread vs pyResTbx", t_prt / t_prt_one, ">= 3x", t_prt / t_prt_one >= 3))
    checks.append(("all threads vs one", t_one / t_threads, ">= 10x", t_one / t_threads >= 10))
    for label, ratio, target, met in checks:
        print(f"  {label:22s} {ratio:7.1f}x   target {target:8s} {'met' if met else 'MISSED'}")
    met = t_scalar <= 2e-6
    print(f"  {'scalar call':22s} {t_scalar * 1e6:7.3f}us  target <= 2 us   {'met' if met else 'MISSED'}")
    if load > cores / 2:
        print(f"  (the machine is loaded, {load:.0f} runnable tasks on {cores} cores: the threaded figure is low)")


if __name__ == "__main__":
    main()
