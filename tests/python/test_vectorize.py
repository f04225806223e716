"""The module's array calls: broadcasting, NaN, errors, threads, dtypes."""

import inspect
import math
import pickle

import numpy as np
import pytest

import marola


def cf(porosity):
    # cf = 1.87e-6 / (phi / 100) ** 0.415 with phi as the program holds it (single precision),
    # the result rounded to single precision.
    return float(np.float32(1.87e-6 / (float(np.float32(porosity)) / 100.0) ** 0.415))


def test_scalar_call_gives_a_float_equal_to_the_formula():
    r = marola.rock_compressibility(20)
    assert isinstance(r, float)
    assert r == cf(20)
    assert marola.rock_compressibility(porosity=12.5) == cf(12.5)
    assert isinstance(marola.rock_compressibility(np.float32(20)), float)


def test_arrays_keep_their_shape_and_nan_gives_nan():
    phi = np.array([[2.0, 10.0, np.nan], [26.0, 20.0, 13.3]])
    r = marola.rock_compressibility(phi)
    assert r.shape == (2, 3) and r.dtype == np.float64
    assert math.isnan(r[0, 2])
    for idx in [(0, 0), (0, 1), (1, 0), (1, 1), (1, 2)]:
        assert r[idx] == cf(phi[idx])
    assert marola.rock_compressibility(np.array([])).shape == (0,)


def test_out_of_range_raises_with_the_first_failing_element():
    with pytest.raises(marola.RangeError) as e:
        marola.rock_compressibility(np.array([20.0, 30.0, 1.0]))
    assert isinstance(e.value, ValueError)
    assert str(e.value) == "porosity 30 % is outside 2 to 26 % (element 1)"
    assert e.value.index == 1 and e.value.low == 2 and e.value.high == 26
    with pytest.raises(marola.RangeError, match=r"element \(1, 0\)"):
        marola.rock_compressibility(np.array([[20.0], [np.inf]]))
    with pytest.raises(marola.RangeError, match=r"^porosity 30 % is outside 2 to 26 %$"):
        marola.rock_compressibility(30)


def test_errors_nan_computes_the_others():
    r = marola.rock_compressibility(np.array([20.0, 30.0, -np.inf, 2.0]), errors="nan")
    assert r[0] == cf(20) and r[3] == cf(2)
    assert math.isnan(r[1]) and math.isnan(r[2])
    assert math.isnan(marola.rock_compressibility(30, errors="nan"))


def test_threads_give_the_same_results_as_one_thread():
    rng = np.random.default_rng(7)
    phi = rng.uniform(2, 26, 200_000)
    one = marola.rock_compressibility(phi, threads=1)
    many = marola.rock_compressibility(phi, threads=8)
    assert np.array_equal(one, many)
    assert np.array_equal(one, marola.rock_compressibility(phi))
    # NumPy's integers count too; more threads than the machine's cores (or
    # than the array's share) give the same.
    assert np.array_equal(one, marola.rock_compressibility(phi, threads=np.int64(3)))
    assert np.array_equal(one, marola.rock_compressibility(phi, threads=5000))


def test_metric_units_convert_results():
    # 1/psi to 1/bar: times 14.503773773 psi per bar.
    assert marola.rock_compressibility(20, units="metric") == pytest.approx(cf(20) * 14.503773773020923, rel=1e-12)


@pytest.mark.parametrize(
    "bad, error, words",
    [
        ("abc", TypeError, "porosity"),
        (np.array(["1", "2"]), TypeError, "porosity"),
        (np.array([1 + 2j]), TypeError, "porosity"),
        ([[1.0, 2.0], [3.0]], ValueError, "porosity"),
        (None, TypeError, "porosity"),
    ],
)
def test_unreadable_arguments_name_the_argument(bad, error, words):
    with pytest.raises(error, match=words):
        marola.rock_compressibility(bad)


def test_call_mistakes_are_refused():
    with pytest.raises(TypeError, match="missing argument 'porosity'"):
        marola.rock_compressibility()
    with pytest.raises(TypeError, match="unexpected argument 'poro'"):
        marola.rock_compressibility(poro=20)
    with pytest.raises(ValueError, match="units"):
        marola.rock_compressibility(20, units="si")
    with pytest.raises(ValueError, match="errors"):
        marola.rock_compressibility(20, errors="ignore")


def test_functions_pickle_by_reference_and_describe_themselves():
    f = marola.rock_compressibility
    assert pickle.loads(pickle.dumps(f)) is f
    assert str(inspect.signature(f)) == "(porosity, *, units='field', errors='raise', threads=0, out=None)"
    assert (f.arguments, f.results, f.option) == (("porosity",), ("rock_compressibility",), 10)
    assert f in marola.functions()
    # The docstring's range is the range table's.
    assert "porosity 2 to 26 %" in f.__doc__ and "1/psi (metric: 1/bar)" in f.__doc__


def test_the_first_failing_element_of_a_large_threaded_call():
    # The threads take the elements in chunks as they go: whichever finds a
    # failure first, the error names the lowest failing element.
    phi = np.full(500_000, 20.0)
    phi[[499_999, 377_001, 250_123, 123_457]] = 30.0
    for threads in (1, 3, 8, 0):
        with pytest.raises(marola.RangeError) as e:
            marola.rock_compressibility(phi, threads=threads)
        assert e.value.index == 123_457


def test_several_arguments_and_results_over_threads_nan_and_empty_arrays():
    rng = np.random.default_rng(11)
    tr = rng.uniform(1.0, 3.1, 300_000)  # some outside 1.05 to 3
    pr = rng.uniform(0.0, 31.0, (3, 1, 1))  # broadcast to (3, 1, 300000)
    tr[5] = np.nan
    one = marola.z_factor(tr[None, :], pr[:, 0], threads=1, errors="nan")
    many = marola.z_factor(tr[None, :], pr[:, 0], threads=7, errors="nan")
    assert one.shape == (3, 300_000) and np.array_equal(one, many, equal_nan=True)
    assert np.isnan(one[:, 5]).all()
    expected_nan = ~((tr >= 1.05) & (tr <= 3))
    assert np.array_equal(np.isnan(one[0]), expected_nan | ~((0 < pr[0, 0, 0]) & (pr[0, 0, 0] < 30)))
    tc, pc, tc_w, pc_w = marola.pseudo_critical(np.linspace(0.6, 1.2, 50_000), 0.05, 0.02, 0.01, threads=5)
    assert np.array_equal(tc_w, marola.pseudo_critical(np.linspace(0.6, 1.2, 50_000), 0.05, 0.02, 0.01, threads=1)[2])
    empty = marola.pseudo_critical(np.zeros((0, 4)))
    assert len(empty) == 4 and all(e.shape == (0, 4) for e in empty)
    assert marola.z_factor(np.array([]), 2.0).shape == (0,)


class Items:
    """A mapping-like object whose items() gives what it is given."""

    def __init__(self, items):
        self._items = items

    def items(self):
        return self._items


@pytest.mark.parametrize(
    "call, error, words",
    [
        (lambda: marola.z_factor(1.5, "two"), TypeError, "'pr'"),
        (lambda: marola.z_factor(np.ones(3), np.ones(4)), ValueError, r"tr \(3,\), pr \(4,\) do not broadcast"),
        (lambda: marola.z_factor(np.array([1.5], dtype=object), 2), TypeError, "'tr'"),
        (lambda: marola.gas_fvf(2000, 180, 670, 380, standard_pressure=[1j]), TypeError, "'standard_pressure'"),
        (lambda: marola.z_factor(1.5), TypeError, "missing argument 'pr'"),
        (lambda: marola.z_factor(1.5, 2, pr=2), TypeError, "'pr' twice"),
        (lambda: marola.z_factor(1.5, 10**400), ValueError, "'pr' is too large"),
        (lambda: marola.z_factor(1.5, [10**400]), TypeError, "'pr'"),
        (lambda: marola.z_factor(1.5, 2, threads="4"), TypeError, "threads must be a whole number, not str"),
        (lambda: marola.z_factor(1.5, 2, threads=1.5), TypeError, "threads must be a whole number, not float"),
        (lambda: marola.z_factor(1.5, 2, threads=10**30), ValueError, "threads must be"),
        (lambda: marola.z_factor(1.5, 2, threads=-1), ValueError, "threads must be"),
        # Beyond a C int: refused, not wrapped to a count that runs.
        (lambda: marola.z_factor(1.5, 2, threads=-2147483649), ValueError, "threads must be .* not -2147483649$"),
        (lambda: marola.z_factor(1.5, 2, threads=2**32 + 4), ValueError, "threads must be .* not 4294967300$"),
        # Beyond single precision: named as given, not as the infinity it would be held as.
        (lambda: marola.z_factor(1e39, 2), ValueError,
         r"^z_factor: argument 'tr' 1e\+39 is beyond single precision, which holds magnitudes up to 3.4028235e\+38$"),
        (lambda: marola.z_factor(1.5, -(10**39)), ValueError, r"argument 'pr' -1000000000000000000000000000000000000000 is beyond"),
        (lambda: marola.z_factor(np.array([[1.5, 2], [4e38, 2]]), 2), ValueError,
         r"argument 'tr' 4e\+38 is beyond single precision.* \(element \(1, 0\)\)$"),
        (lambda: marola.gas_fvf(3e38, 100, 670, 380, units="metric"), ValueError,
         r"argument 'pressure' 3e\+38 is, in field units, beyond single precision"),
        (lambda: marola.composition_gas_gravity({"C1": [50, 1e39]}), ValueError,
         r"""argument 'mol_percent\["C1"\]' 1e\+39 is beyond single precision.* \(element 1\)$"""),
        # A mapping whose items are not (name, mol %) pairs.
        (lambda: marola.composition_gas_gravity(Items([["C1", 100]])), TypeError,
         r"'mol_percent' .* items\(\) gave \['C1', 100\], not a \(name, mol %\) pair"),
        (lambda: marola.composition_gas_gravity(Items([("C1",)])), TypeError, r"items\(\) gave \('C1',\), not a"),
        (lambda: marola.composition_gas_gravity(Items([("C1", 90, 10)])), TypeError, r"gave \('C1', 90, 10\), not a"),
    ],
)
def test_mistakes_name_the_argument(call, error, words):
    with pytest.raises(error, match=words):
        call()


def test_inf_and_dtypes_that_read_as_numbers():
    assert math.isnan(marola.z_factor(np.inf, 2.0, errors="nan"))
    # A value beyond single precision gives NaN with errors="nan", as a refused one does.
    z = marola.z_factor(np.array([1.5, 1e39]), 2.0, errors="nan")
    assert z[0] == marola.z_factor(1.5, 2.0) and math.isnan(z[1])
    assert math.isnan(marola.z_factor(-1e39, 2.0, errors="nan"))
    with pytest.raises(marola.RangeError, match="reduced pressure inf"):
        marola.z_factor(1.5, np.inf)
    # Integers, float32 and booleans read as numbers; float32 arrays give float64.
    z = marola.z_factor(np.array([1.5], dtype=np.float32), np.array([2], dtype=np.int64))
    assert z.dtype == np.float64 and z[0] == marola.z_factor(1.5, 2.0)
    # A non-contiguous view reads as its values.
    tr = np.array([1.5, 9.0, 1.2, 9.0])[::2]
    assert np.array_equal(marola.z_factor(tr, 2.0), [marola.z_factor(1.5, 2.0), marola.z_factor(1.2, 2.0)])
