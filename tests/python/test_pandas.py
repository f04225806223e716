"""pandas in, pandas out; nullable dtypes; masked arrays."""

import math

import numpy as np
import pandas as pd
import pytest

import marola
from steps import single

Z_15_2 = single(0.820663035)
Z_12_1 = single(0.776980758)


def test_a_series_gives_a_series_on_its_index():
    tr = pd.Series([1.5, 1.2], index=pd.Index([101, 205], name="well"))
    z = marola.z_factor(tr, pd.Series([2.0, 1.0], index=tr.index))
    assert isinstance(z, pd.Series) and z.name == "z_factor"
    assert z.index.equals(tr.index) and z.index.name == "well"
    assert z.tolist() == [Z_15_2, Z_12_1]
    # A Series with numbers, and by keyword.
    assert marola.z_factor(pr=2.0, tr=tr).tolist() == [Z_15_2, marola.z_factor(1.2, 2.0)]
    # Arrays of the same length broadcast with it, as NumPy's would.
    assert marola.z_factor(tr, np.array([2.0, 1.0])).index.equals(tr.index)


def test_several_results_give_a_frame_of_named_columns():
    gg = pd.Series([0.7, 0.8], index=["a", "b"])
    frame = marola.pseudo_critical(gg, co2=0.05)
    assert isinstance(frame, pd.DataFrame)
    assert list(frame.columns) == ["pseudo_critical_temperature", "pseudo_critical_pressure",
                                   "corrected_critical_temperature", "corrected_critical_pressure"]
    assert frame.index.equals(gg.index)
    assert frame.loc["b"].tolist() == list(marola.pseudo_critical(0.8, co2=0.05))


def test_nullable_dtypes_read_missing_values_as_nan():
    for series in (pd.Series([1.5, None, 1.2], dtype="Float64"), pd.Series([20, None, 12], dtype="Int64")):
        got = marola.rock_compressibility(series) if series.dtype == "Int64" else marola.z_factor(series, 2.0)
        assert math.isnan(got[1]) and not math.isnan(got[0]) and not math.isnan(got[2])
    assert marola.rock_compressibility(pd.Series([20, None], dtype="Int64"))[0] == marola.rock_compressibility(20)
    # A frame of mol % with a nullable column, and its index.
    gas = pd.DataFrame({"C1": pd.array([100, 90, None], dtype="Int64"), "C2": [0.0, 10.0, 5.0]}, index=list("xyz"))
    gravity = marola.composition_gas_gravity(gas)
    assert gravity.index.tolist() == ["x", "y", "z"]
    assert gravity["x"] == single(0.553900003) and math.isnan(gravity["z"])


def test_a_refused_row_is_named_by_its_label():
    tr = pd.Series([1.5, 1.0, 0.9], index=[666710, 666711, 666712])
    with pytest.raises(marola.RangeError) as e:
        marola.z_factor(tr, 2.0)
    assert e.value.index == 666711
    assert str(e.value) == "reduced temperature 1 must be above 1.05 and at most 3 (row 666711)"
    with pytest.raises(marola.RangeError, match=r"\(row 'b'\)$") as e:
        marola.rock_compressibility(pd.Series([20, 30], index=["a", "b"]))
    assert e.value.index == "b"


def test_series_of_one_call_share_one_index():
    with pytest.raises(ValueError, match="the index of 'pr' is not that of 'tr'"):
        marola.z_factor(pd.Series([1.5, 1.2], index=[1, 2]), pd.Series([2.0, 1.0], index=[2, 1]))


def test_text_columns_are_still_refused_by_name():
    with pytest.raises(TypeError, match="argument 'tr' must be real numbers"):
        marola.z_factor(pd.Series(["1.5"]), 2.0)


def test_masked_elements_give_masked_results():
    tr = np.ma.masked_array([1.5, 0.5, 1.2], mask=[False, True, False])  # 0.5 alone would raise
    z = marola.z_factor(tr, np.array([2.0, 2.0, 1.0]))
    assert isinstance(z, np.ma.MaskedArray)
    assert z.mask.tolist() == [False, True, False]
    assert z[0] == Z_15_2 and z[2] == Z_12_1
    # The masks of all arguments, broadcast together.
    pr = np.ma.masked_array([[2.0], [1.0]], mask=[[True], [False]])
    both = marola.z_factor(tr, pr)
    assert both.shape == (2, 3) and both.mask.tolist() == [[True, True, True], [False, True, False]]
    assert both[1, 2] == Z_12_1
    # Several results: each masked; integer data too.
    criticals = marola.pseudo_critical(np.ma.masked_array([7, 8], mask=[True, False]) / 10)
    assert type(criticals) is marola.PseudoCritical
    assert all(c.mask.tolist() == [True, False] for c in criticals)
    cf = marola.rock_compressibility(np.ma.masked_array([20, 40], mask=[False, True]))
    assert cf.mask.tolist() == [False, True] and cf[0] == marola.rock_compressibility(20)
    # An unmasked element out of range still raises.
    with pytest.raises(marola.RangeError, match=r"\(element 2\)"):
        marola.z_factor(np.ma.masked_array([1.5, 0.5, 0.9], mask=[False, True, False]), 2.0)


def test_numpy_scalars_still_give_floats():
    assert marola.z_factor(np.float64(1.5), np.float32(2.0)) == Z_15_2
