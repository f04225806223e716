"""The array path of z_factor, which solves the points side by side, against
the scalar call (the Z step one point at a time), bit for bit."""

import os
import subprocess
import sys

import numpy as np
import pytest

import marola


def points():
    rng = np.random.default_rng(37)
    tr = rng.uniform(1.0, 3.1, 60_000)
    pr = rng.uniform(-0.5, 31.0, 60_000)
    # Bounds, values just inside and outside them, NaN and infinities.
    tr[:12] = [1.05, np.nextafter(np.float32(1.05), 2), 3, 3.0000001, np.nan, np.inf, -np.inf, 0, 1.5, 2, 2, 2]
    pr[:12] = [1, 1, 29.99, 1, 1, 1, 1, 1, 1e-5, 9.99e-6, 30, np.nan]
    return tr, pr


def scalar(tr, pr):
    out = np.empty(tr.size)
    for i, (t, p) in enumerate(zip(tr.tolist(), pr.tolist())):
        out[i] = marola.z_factor(t, p, errors="nan")
    return out


def test_arrays_give_the_scalar_calls_results_bit_for_bit():
    tr, pr = points()
    expected = scalar(tr, pr)
    assert np.isnan(expected).sum() > 1000  # refusals among them
    for threads in (1, 4, 0):
        got = marola.z_factor(tr, pr, errors="nan", threads=threads)
        assert np.array_equal(got.view(np.uint64), expected.view(np.uint64)), threads


def test_the_first_refused_point_raises_with_the_steps_message():
    tr = np.full(200_000, 1.5)
    pr = np.full(200_000, 2.0)
    tr[[150_001, 99_999, 70_000]] = [3.5, 1.0, np.nan]
    for threads in (1, 3, 0):
        with pytest.raises(marola.RangeError) as e:
            marola.z_factor(tr, pr, threads=threads)
        assert e.value.index == 99_999
        with pytest.raises(marola.RangeError) as one:
            marola.z_factor(1.0, 2.0)
        assert str(e.value) == str(one.value) + " (element 99999)"


def test_without_vector_instructions_the_same_results(tmp_path):
    # A fresh interpreter with the vector path switched off.
    tr, pr = points()
    expected = marola.z_factor(tr, pr, errors="nan")
    np.save(tmp_path / "points.npy", np.stack([tr, pr]))
    code = (
        "import sys, numpy as np, marola\n"
        "tr, pr = np.load(sys.argv[1])\n"
        "np.save(sys.argv[2], marola.z_factor(tr, pr, errors='nan'))\n"
    )
    env = dict(os.environ, MAROLA_NO_SIMD="1")
    subprocess.run([sys.executable, "-c", code, str(tmp_path / "points.npy"), str(tmp_path / "z.npy")], env=env,
                   check=True)
    got = np.load(tmp_path / "z.npy")
    assert np.array_equal(got.view(np.uint64), expected.view(np.uint64))


def _sum_in_child(tr, pr, queue):
    queue.put(float(marola.z_factor(tr, pr).sum()))


def test_a_forked_process_gets_threads_of_its_own():
    # The parent's threads, kept from its calls, are not in the child: its
    # threaded calls must not wait for them.
    import multiprocessing

    tr = np.full(500_000, 1.5)
    pr = np.full(500_000, 2.0)
    expected = float(marola.z_factor(tr, pr).sum())
    context = multiprocessing.get_context("fork")
    queue = context.Queue()
    child = context.Process(target=_sum_in_child, args=(tr, pr, queue))
    child.start()
    try:
        assert queue.get(timeout=60) == expected
    finally:
        child.join(5)
        if child.is_alive():
            child.kill()
    assert child.exitcode == 0
