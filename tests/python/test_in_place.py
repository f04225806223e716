"""float32 and strided arguments are read where they lie, bit for bit as
float64 copies of them; out= writes into the caller's arrays."""

import tracemalloc

import numpy as np
import pytest

import marola

RNG = np.random.default_rng(7)
TR = RNG.uniform(1.05, 3.0, 200_000)
PR = RNG.uniform(0.1, 29.0, 200_000)


def peak_bytes(call):
    # NumPy's allocations are traced: the peak of the call beyond what was
    # held before it.
    tracemalloc.start()
    tracemalloc.reset_peak()
    before = tracemalloc.get_traced_memory()[0]
    result = call()
    peak = tracemalloc.get_traced_memory()[1] - before
    tracemalloc.stop()
    return result, peak


def test_float32_and_strided_arguments_equal_their_float64_copies():
    tr32, pr32 = TR.astype(np.float32), PR.astype(np.float32)
    expected = marola.z_factor(tr32.astype(np.float64), pr32.astype(np.float64), threads=1)
    assert np.array_equal(marola.z_factor(tr32, pr32), expected)
    assert np.array_equal(marola.z_factor(tr32, pr32.astype(np.float64)), expected)
    wide = np.zeros((2, 2 * TR.size))
    wide[1, ::2] = TR
    strided = wide[1, ::2]
    assert not strided.flags.c_contiguous
    assert np.array_equal(marola.z_factor(strided, PR), marola.z_factor(TR, PR))
    assert np.array_equal(marola.z_factor(TR[::-1], PR[::-1]), marola.z_factor(TR, PR)[::-1])
    # A transposed field and a row broadcast over it: the general walk.
    field = TR[:120_000].reshape(300, 400)
    row = PR[:300]
    got = marola.z_factor(field.T, row)
    assert np.array_equal(got, marola.z_factor(np.ascontiguousarray(field.T), row))
    # Unaligned doubles of packed records, and another byte order (converted).
    records = np.zeros(1000, dtype=[("flag", "u1"), ("tr", "<f8")])
    records["tr"] = TR[:1000]
    assert not records["tr"].flags.aligned
    assert np.array_equal(marola.z_factor(records["tr"], 2.0), marola.z_factor(TR[:1000], 2.0))
    assert np.array_equal(marola.z_factor(TR.astype(">f8"), 2.0), marola.z_factor(TR, 2.0))
    # Several results, float32 gravities.
    gg = np.linspace(0.6, 1.2, 5000)
    assert all(np.array_equal(a, b) for a, b in
               zip(marola.pseudo_critical(gg.astype(np.float32)[::-1], 0.05),
                   marola.pseudo_critical(gg.astype(np.float32).astype(np.float64)[::-1], 0.05)))


def test_float32_strided_and_broadcast_arguments_are_not_copied():
    tr32, pr32 = TR.astype(np.float32), PR.astype(np.float32)
    result = TR.size * 8  # the float64 result
    _, peak = peak_bytes(lambda: marola.z_factor(tr32, pr32, threads=2))
    assert peak < 1.25 * result, peak
    wide = np.repeat(TR, 3)[::3]
    _, peak = peak_bytes(lambda: marola.z_factor(wide, PR[0], threads=2))
    assert peak < 1.25 * result, peak
    # A column of 400 rows against 500 pressures: the result alone.
    column = TR[:400].reshape(400, 1).astype(np.float32)
    _, peak = peak_bytes(lambda: marola.z_factor(column, PR[:500], threads=2))
    assert peak < 1.25 * 400 * 500 * 8, peak


def test_out_takes_the_callers_arrays():
    out = np.empty(TR.size)
    got = marola.z_factor(TR, PR, out=out)
    assert got is out and np.array_equal(out, marola.z_factor(TR, PR))
    _, peak = peak_bytes(lambda: marola.z_factor(TR, PR, out=out, threads=2))
    assert peak < 0.25 * out.nbytes, peak
    # Several results, a tuple of arrays, returned as the named tuple of them.
    gg = np.linspace(0.6, 1.2, 50)
    outs = tuple(np.empty(50) for _ in range(4))
    r = marola.pseudo_critical(gg, out=outs)
    assert type(r) is marola.PseudoCritical and all(a is b for a, b in zip(r, outs))
    assert all(np.array_equal(a, b) for a, b in zip(r, marola.pseudo_critical(gg)))
    # A NumPy scalar call writes into a 0-d array.
    zero = np.empty(())
    assert marola.z_factor(np.float64(1.5), 2.0, out=zero) is zero and zero[()] == marola.z_factor(1.5, 2.0)
    # In place, element for element: out may be an argument itself.
    tr = TR.copy()
    assert marola.z_factor(tr, PR, out=tr) is tr and np.array_equal(tr, marola.z_factor(TR, PR))
    # A refused element: NaN there with errors="nan"; out=None is no out.
    assert np.isnan(marola.z_factor([1.5, 0.5], 2.0, errors="nan", out=np.empty(2))[1])
    assert isinstance(marola.z_factor(1.5, 2.0, out=None), float)
    # The composition functions too.
    c1 = np.array([100.0, 90.0])
    gravity = marola.composition_gas_gravity({"C1": c1, "C2": 100 - c1}, out=np.empty(2))
    assert np.array_equal(gravity, marola.composition_gas_gravity({"C1": c1, "C2": 100 - c1}))


@pytest.mark.parametrize(
    "call, error, words",
    [
        (lambda: marola.z_factor(TR, PR, out=np.empty(3)), ValueError,
         r"^z_factor: out has the shape \(3,\), not the call's \(200000,\)$"),
        (lambda: marola.z_factor(TR, PR, out=np.empty(TR.size, np.float32)), TypeError,
         "out must be a float64 array, not an array of dtype float32"),
        (lambda: marola.z_factor(TR, PR, out=[0.0] * TR.size), TypeError, "out must be a float64 array, not list"),
        (lambda: marola.z_factor(TR, PR, out=np.empty(2 * TR.size)[::2]), ValueError, "C-contiguous and writeable"),
        (lambda: marola.pseudo_critical([0.7], out=np.empty(1)), TypeError, "out must be a tuple of 4 arrays"),
        (lambda: marola.pseudo_critical([0.7], out=(np.empty(1),) * 2), ValueError, "out must hold 4 arrays"),
        (lambda: marola.pseudo_critical([0.7], out=(np.empty(1),) * 4), ValueError, "the arrays of out must be distinct"),
    ],
)
def test_out_mistakes_are_named(call, error, words):
    with pytest.raises(error, match=words):
        call()


def test_out_overlapping_an_argument_otherwise_than_element_for_element_is_refused():
    tr = TR.copy()
    for argument, out in ((tr[::-1], tr), (tr[1:], tr[:-1]), (tr.view(np.float32)[: TR.size], tr)):
        with pytest.raises(ValueError, match="^z_factor: out shares memory with an argument other than element"):
            marola.z_factor(argument, 2.0, out=out)
    assert np.array_equal(tr, TR)
