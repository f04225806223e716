#!/usr/bin/python3
"""Times 1,000,000 Z-factor solves: marola.z_factor on all threads and on
one thread against a vectorised NumPy Newton solve of the same
Dranchuk-Purvis-Robinson equation (every point iterated together until all
have converged, the way NumPy PVT code solves it), and the cost of one
scalar call. Reports the ratios to the NumPy solve measured in the same run.

Run by hand after a build, with the system Python:

    PYTHONPATH=build/python /usr/bin/python3 benchmarks/python_z_benchmark.py

Targets: threads at least 10x, one thread at least 1.5x the NumPy solve;
a scalar call at most 2 us.
"""

import argparse
import os
import sys
import time

import numpy as np

here = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(here, "..", "build", "python"))
import marola  # noqa: E402

# Dranchuk, Purvis and Robinson (1974) coefficients.
# A5 A6 as the program holds it.
A1, A2, A3, A4, A5, A5A6, A7, A8 = 0.3151, -1.0467, -0.5783, 0.5353, -0.6123, 0.06423, 0.6816, 0.6845


def numpy_z(tr, pr, tolerance=1e-5, limit=60):
    """Z for arrays of Tr and Pr: Newton on the reduced density of
    Z = 1 + (A1 + A2/Tr + A3/Tr^3) rho + (A4 + A5/Tr) rho^2 + A5 A6 rho^5/Tr
        + A7 rho^2/Tr^3 (1 + A8 rho^2) exp(-A8 rho^2),  Z = 0.27 Pr/(rho Tr),
    multiplied through by rho Tr, all points at once."""
    c1 = A1 * tr + A2 + A3 / tr**2
    c2 = A4 * tr + A5
    c5 = A5A6
    c7 = A7 / tr**2
    target = 0.27 * pr
    x = np.clip(target / tr + 0.24 - 0.087 * tr, 0.1, 2.0)
    for _ in range(limit):
        x2 = x * x
        x3 = x2 * x
        e = np.exp(-A8 * x2)
        f = c5 * x3 * x3 + c2 * x3 + c1 * x2 + tr * x + c7 * x3 * (1 + A8 * x2) * e - target
        df = 6 * c5 * x3 * x2 + 3 * c2 * x2 + 2 * c1 * x + tr + c7 * x2 * ((3 - 2 * A8 * x2) * A8 * x2 + 3) * e
        x = x - f / df
        if np.all(np.abs(f) < tolerance):
            break
    return target / (tr * x)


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
    parser.add_argument("--repeats", type=int, default=5)
    parser.add_argument("--scalar-calls", type=int, default=200_000)
    a = parser.parse_args()

    rng = np.random.default_rng(26)
    tr = rng.uniform(1.05, 3.0, a.points)
    pr = rng.uniform(0.1, 29.9, a.points)

    # The same equation: the two solves agree to the tolerance.
    z_marola = marola.z_factor(tr, pr)
    z_numpy = numpy_z(tr, pr)
    worst = float(np.max(np.abs(z_marola - z_numpy)))

    t_numpy, cpu_numpy = best_of(a.repeats, lambda: numpy_z(tr, pr))
    t_threads, _ = best_of(a.repeats, lambda: marola.z_factor(tr, pr))
    t_one, cpu_one = best_of(a.repeats, lambda: marola.z_factor(tr, pr, threads=1))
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
    print(f"  NumPy Newton, vectorised   {t_numpy * 1e3:9.1f} ms   {t_numpy / a.points * 1e9:7.1f} ns/point")
    print(f"  marola, all threads        {t_threads * 1e3:9.1f} ms   {t_threads / a.points * 1e9:7.1f} ns/point")
    print(f"  marola, threads=1          {t_one * 1e3:9.1f} ms   {t_one / a.points * 1e9:7.1f} ns/point")
    print(f"  marola, one scalar call    {t_scalar * 1e6:9.3f} us")
    checks = [
        ("all threads vs NumPy", t_numpy / t_threads, ">= 10x", t_numpy / t_threads >= 10),
        ("one thread vs NumPy", t_numpy / t_one, ">= 1.5x", t_numpy / t_one >= 1.5),
        ("one thread, CPU time", cpu_numpy / cpu_one, ">= 1.5x", cpu_numpy / cpu_one >= 1.5),
    ]
    for label, ratio, target, met in checks:
        print(f"  {label:22s} {ratio:7.1f}x   target {target:8s} {'met' if met else 'MISSED'}")
    met = t_scalar <= 2e-6
    print(f"  {'scalar call':22s} {t_scalar * 1e6:7.3f}us  target <= 2 us   {'met' if met else 'MISSED'}")
    if load > cores / 2:
        print(f"  (the machine is loaded, {load:.0f} runnable tasks on {cores} cores: the threaded figure is low)")


if __name__ == "__main__":
    main()
