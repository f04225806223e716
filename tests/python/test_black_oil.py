"""marola.BlackOil: a fluid matched to measured Pb, Rsb, Bob and mu_ob, then
evaluated at any pressures. The expected values are the measured ones
themselves (at and above the bubble point), an independent double-precision
transcription of Vazquez and Beggs (1980) below it and above it, and the
plain functions of the same fluid for an oil with nothing matched."""

import math
import pickle

import numpy as np
import pandas as pd
import pytest

import marola

FLUID = dict(gas_gravity=0.75, oil_gravity=35, separator_pressure=100, separator_temperature=80, temperature=180)
MEASURED = dict(bubble_point_pressure=2500, initial_gas_oil_ratio=550, bubble_point_oil_fvf=1.33,
                bubble_point_oil_viscosity=0.6)
PRESSURES = np.array([300.0, 500.0, 1000.0, 1777.5, 2400.0])


def f32(x):
    return float(np.float32(x))


# ---- Vazquez and Beggs (1980), oil above 30 API, in double precision --------
def corrected_gravity(gg, api, psep, tsep):
    return gg * (1 + 5.912e-5 * api * tsep * math.log10(psep / 114.7))


def vb_rs(p, t, gg, api, psep, tsep):
    ggs = corrected_gravity(gg, api, psep, tsep)
    return 0.0178 * ggs * p**1.187 * math.exp(23.931 * api / (t + 459.7))


def vb_bo(rs, t, gg, api, psep, tsep):
    ggs = corrected_gravity(gg, api, psep, tsep)
    return 1 + 4.670e-4 * rs + (t - 60) * (api / ggs) * (1.100e-5 + 1.337e-9 * rs)


def vb_compressibility_exponent(rsb, t, gg, api, psep, tsep):
    # co = A / P
    ggs = corrected_gravity(gg, api, psep, tsep)
    return (-1433 + 5 * rsb + 17.2 * t - 1180 * ggs + 12.61 * api) / 1e5


def vb_args():
    f = FLUID
    return f["temperature"], f["gas_gravity"], f["oil_gravity"], f["separator_pressure"], f["separator_temperature"]


@pytest.fixture(scope="module")
def oil():
    return marola.BlackOil(**FLUID, **MEASURED)


def test_at_the_bubble_point_the_oil_is_the_measured_one(oil):
    pb = MEASURED["bubble_point_pressure"]
    assert oil.bubble_point_pressure == f32(pb)
    assert oil.initial_gas_oil_ratio == f32(MEASURED["initial_gas_oil_ratio"])
    assert oil.solution_gas_oil_ratio(pb) == f32(MEASURED["initial_gas_oil_ratio"])
    assert oil.oil_fvf(pb) == f32(MEASURED["bubble_point_oil_fvf"])
    assert oil.oil_viscosity(pb) == f32(MEASURED["bubble_point_oil_viscosity"])
    assert oil.factors.matched


def test_above_the_bubble_point_rs_stays_rsb_and_the_oil_is_compressed_from_bob(oil):
    pb, rsb, bob = (MEASURED[k] for k in ("bubble_point_pressure", "initial_gas_oil_ratio", "bubble_point_oil_fvf"))
    above = np.array([2500.5, 3000.0, 4000.0, 6000.0])
    assert np.array_equal(oil.solution_gas_oil_ratio(above), np.full(4, f32(rsb)))
    a = vb_compressibility_exponent(rsb, *vb_args())
    # dBo/Bo = -co dP with co = A / P: Bo = Bob (Pb / P)^A
    np.testing.assert_allclose(oil.oil_fvf(above), bob * (pb / above) ** a, rtol=2e-6)
    viscosity = oil.oil_viscosity(above)
    assert np.all(np.diff(viscosity) > 0) and viscosity[0] > f32(MEASURED["bubble_point_oil_viscosity"])


def test_below_the_bubble_point_the_correlations_are_scaled_by_the_factors(oil):
    pb, rsb, bob = (MEASURED[k] for k in ("bubble_point_pressure", "initial_gas_oil_ratio", "bubble_point_oil_fvf"))
    k = oil.factors.gas_oil_ratio
    np.testing.assert_allclose(k, rsb / vb_rs(pb, *vb_args()), rtol=2e-6)
    np.testing.assert_allclose(oil.factors.correlation_gas_oil_ratio, vb_rs(pb, *vb_args()), rtol=2e-6)
    rs = oil.solution_gas_oil_ratio(PRESSURES)
    # The plain function's Rs times k, rounded once.
    plain = marola.solution_gas_oil_ratio(PRESSURES, **FLUID)
    assert np.array_equal(rs, (plain * k).astype(np.float32).astype(np.float64))
    # Rs = k C1 ggs P^C2 ...: Rs / Rsb = (P / Pb)^C2.
    np.testing.assert_allclose(rs, rsb * (PRESSURES / pb) ** 1.187, rtol=2e-6)
    f = oil.factors.oil_fvf
    np.testing.assert_allclose(f, (bob - 1) / (vb_bo(rsb, *vb_args()) - 1), rtol=2e-6)
    expected = [1 + f * (vb_bo(r, *vb_args()) - 1) for r in rs]
    np.testing.assert_allclose(oil.oil_fvf(PRESSURES), expected, rtol=1e-6)
    assert np.all(np.diff(rs) > 0) and np.all(np.diff(oil.oil_fvf(PRESSURES)) > 0)
    assert np.all(np.diff(oil.oil_viscosity(PRESSURES)) < 0)


def test_an_oil_with_nothing_matched_gives_the_plain_functions():
    oil = marola.BlackOil(**FLUID, initial_gas_oil_ratio=500)
    assert oil.bubble_point_pressure == marola.bubble_point_pressure(
        180, 0.75, 35, 100, 80, initial_gas_oil_ratio=500)
    assert oil.factors[:3] == (1.0, 1.0, 1.0) and not oil.factors.matched
    below = PRESSURES[:-1]  # Pb is 2385.34 psia
    # Above it the plain function goes on rising; the oil holds its Rsb.
    assert marola.solution_gas_oil_ratio(2400, **FLUID) > 500 and oil.solution_gas_oil_ratio(2400) == 500
    assert np.array_equal(oil.solution_gas_oil_ratio(below), marola.solution_gas_oil_ratio(below, **FLUID))
    pb = oil.bubble_point_pressure
    assert np.array_equal(
        oil.oil_fvf(below), marola.oil_fvf(below, **FLUID, bubble_point_pressure=pb, initial_gas_oil_ratio=500))
    assert np.array_equal(
        oil.oil_viscosity(below), marola.saturated_oil_viscosity(below, **FLUID, bubble_point_pressure=pb))


def test_arrays_broadcast_and_series_come_back_on_their_index(oil):
    grid = np.array([[500.0, 1000.0], [3000.0, 4000.0]])
    out = oil.oil_fvf(grid)
    assert out.shape == (2, 2)
    assert out[1, 0] == oil.oil_fvf(3000.0) and isinstance(oil.oil_fvf(3000.0), float)
    assert np.array_equal(oil.gas_fvf(grid.astype(np.float32), threads=2), oil.gas_fvf(grid, threads=1))
    series = pd.Series([1000.0, 2000.0, 3000.0], index=["a", "b", "c"])
    rs = oil.solution_gas_oil_ratio(series)
    assert isinstance(rs, pd.Series) and list(rs.index) == ["a", "b", "c"] and rs.name == "solution_gas_oil_ratio"
    assert rs["c"] == f32(550)


def test_a_pressure_the_correlations_refuse_raises_or_gives_nan(oil):
    with pytest.raises(marola.RangeError) as e:
        oil.gas_viscosity(np.array([1000.0, 1e5]))
    assert e.value.index == 1 and e.value.quantity
    with pytest.raises(marola.RangeError) as e:
        oil.oil_fvf(pd.Series([1000.0, 1e5], index=[10, 20]))
    assert e.value.index == 20
    values = oil.oil_fvf(np.array([1000.0, 1e5, np.nan]), errors="nan")
    assert np.isfinite(values[0]) and np.isnan(values[1]) and np.isnan(values[2])


def test_metric_units_give_the_same_oil():
    bar = 0.0689475729  # 1 psi in bar; 1 scf/STB is 0.178107607 sm3/sm3
    metric = marola.BlackOil(
        gas_gravity=0.75, oil_gravity=35, separator_pressure=100 * bar, separator_temperature=(80 - 32) / 1.8,
        temperature=(180 - 32) / 1.8, bubble_point_pressure=2500 * bar,
        initial_gas_oil_ratio=550 * 0.178107607,
        bubble_point_oil_fvf=1.33, bubble_point_oil_viscosity=0.6, units="metric")
    field = marola.BlackOil(**FLUID, **MEASURED)
    assert metric.units == "metric"
    np.testing.assert_allclose(metric.bubble_point_pressure, 2500 * bar, rtol=1e-6)
    p_field = np.array([1000.0, 2000.0, 3000.0])
    np.testing.assert_allclose(metric.oil_fvf(p_field * bar), field.oil_fvf(p_field), rtol=1e-5)
    # Its methods take and give metric units unless told otherwise.
    np.testing.assert_allclose(metric.oil_fvf(p_field, units="field"), field.oil_fvf(p_field), rtol=1e-5)
    np.testing.assert_allclose(metric.solution_gas_oil_ratio(3000 * bar), 550 * 0.178107607, rtol=1e-5)
    np.testing.assert_allclose(metric.oil_viscosity(p_field * bar), field.oil_viscosity(p_field), rtol=1e-5)


@pytest.mark.parametrize(
    "given, error, words",
    [
        (dict(bubble_point_oil_fvf=3.0), ValueError, "measured Bob 3 bbl/STB"),
        (dict(bubble_point_oil_fvf=None, bubble_point_oil_viscosity=60.0), ValueError, "measured mu_ob 60 cp is 98.9 times"),
        (dict(gas_gravity=0.3), marola.RangeError, "gas gravity"),
        (dict(bubble_point_pressure=None, initial_gas_oil_ratio=None), ValueError, "bubble_point_pressure"),
        (dict(bubble_point_pressure=0), ValueError, "'bubble_point_pressure' must be above 0, not 0"),
        (dict(initial_gas_oil_ratio=-5), ValueError, "'initial_gas_oil_ratio' must be above 0, not -5"),
        (dict(temperature=float("nan")), ValueError, "temperature"),
        (dict(temperature=1e39), ValueError, "temperature"),
    ],
)
def test_refusals_name_the_value(given, error, words):
    inputs = {**FLUID, **MEASURED, **given}
    with pytest.raises(error) as e:
        marola.BlackOil(**inputs)
    assert words in str(e.value), str(e.value)


def test_a_wrong_keyword_or_a_text_is_a_type_error():
    with pytest.raises(TypeError):
        marola.BlackOil(**FLUID, bubble_point=2500)
    with pytest.raises(TypeError):
        marola.BlackOil(**{**FLUID, "temperature": "180"}, bubble_point_pressure=2500)


def test_the_oil_pickles_by_its_inputs(oil):
    again = pickle.loads(pickle.dumps(oil))
    assert again.inputs == oil.inputs
    for name in ("solution_gas_oil_ratio", "oil_fvf", "oil_viscosity", "gas_fvf", "gas_viscosity"):
        assert np.array_equal(getattr(again, name)(PRESSURES), getattr(oil, name)(PRESSURES)), name


def test_the_table_holds_every_property_at_each_pressure(oil):
    pressures = [500.0, 2500.0, 4000.0]
    table = oil.table(pressures)
    assert list(table.columns) == ["pressure", "solution_gas_oil_ratio", "oil_fvf", "oil_viscosity", "gas_fvf",
                                   "gas_viscosity"]
    assert list(table["pressure"]) == pressures
    for name in table.columns[1:]:
        assert np.array_equal(table[name].to_numpy(), getattr(oil, name)(np.array(pressures))), name


def test_a_metric_refusal_is_in_metric_units():
    with pytest.raises(ValueError) as e:
        marola.BlackOil(gas_gravity=0.75, oil_gravity=35, separator_pressure=7, separator_temperature=27,
                        temperature=82, bubble_point_pressure=170, bubble_point_oil_fvf=3, units="metric")
    assert str(e.value).startswith("measured Bob 3 rm3/sm3") and "sm3/sm3" in str(e.value), str(e.value)
    assert "scf" not in str(e.value) and "bbl" not in str(e.value)
