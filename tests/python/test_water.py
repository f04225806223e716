"""The water functions against the library's water steps: the values below
are the steps' single-precision results, written to nine digits (which read
back as the same float)."""

import pytest

import marola
from steps import assert_equals_steps, single

# (pressure psia, temperature deg F, salt ppm, result); None where the step
# refuses the inputs.
GAS_WATER_RATIO = [
    (500, 90, 0, 5.57045507),
    (3000, 200, 20000, 13.9140339),
    (5000, 250, 30000, 19.2531357),
    (1000, 100, 0, 8.43900013),
    (4321.5, 177.7, 12345, 17.2264118),
    (1000, 250, 0, 7.00125027),
    (6000, 80, 250000, None),
    (2500, 212, 249999, None),
]
WATER_FVF = [
    (3000, 200, 20000, 1.02761757),
    (5000, 250, 30000, 1.04216123),
    (1000, 100, 0, 1.00244701),
    (4321.5, 177.7, 12345, 1.01535952),
    (1000, 250, 0, 1.05608618),
    (2500, 212, 249999, 1.03836453),
    (500, 90, 0, None),
    (2500, 212, 250000, None),
]
WATER_FVF_GAS_SATURATED = [
    (3000, 200, 20000, 1.03368795),
    (5000, 250, 30000, 1.05253005),
    (1000, 100, 0, 1.00455296),
    (4321.5, 177.7, 12345, 1.02326119),
    (1000, 250, 0, 1.05843973),
    (2500, 212, 249999, 1.04370379),
    (500, 90, 0, None),
]
# The brine kinds of the step; at no salt they are the pure-water kinds'
# values (3.10016981e-06 and 3.33301455e-06 at 1000 psia and 100 deg F).
WATER_COMPRESSIBILITY = [
    (3000, 200, 20000, 2.92548134e-06),
    (5000, 250, 30000, 3.05531898e-06),
    (1000, 100, 0, 3.10016981e-06),
    (4321.5, 177.7, 12345, 2.77922345e-06),
    (6000, 80, 250000, 1.71719694e-06),
    (1000, 250, 0, 3.60903732e-06),
    (2500, 212, 249999, 2.12974169e-06),
    (500, 90, 0, None),
    (3000, 200, 250001, None),
]
WATER_COMPRESSIBILITY_GAS_SATURATED = [
    (3000, 200, 20000, 3.31986053e-06),
    (5000, 250, 30000, 3.63454956e-06),
    (1000, 100, 0, 3.33301455e-06),
    (4321.5, 177.7, 12345, 3.23012273e-06),
    (6000, 80, 250000, 2.08679239e-06),
    (1000, 250, 0, 3.83392035e-06),
    (2500, 212, 249999, 2.38700932e-06),
    (500, 90, 0, None),
]
WATER_VISCOSITY = [
    (500, 90, 0, 0.760379255),
    (3000, 200, 20000, 0.319112271),
    (5000, 250, 30000, 0.253943861),
    (1000, 100, 0, 0.680012643),
    (4321.5, 177.7, 12345, 0.362800509),
    (6000, 80, 250000, 1.60490108),
    (1000, 250, 0, 0.229070023),
    (2500, 212, 249999, 0.557918966),
    (11601, 212, 0, None),
    (3000, 600, 0, None),
]

TABLES = [
    (marola.gas_water_ratio, GAS_WATER_RATIO),
    (marola.water_fvf, WATER_FVF),
    (marola.water_fvf_gas_saturated, WATER_FVF_GAS_SATURATED),
    (marola.water_compressibility, WATER_COMPRESSIBILITY),
    (marola.water_compressibility_gas_saturated, WATER_COMPRESSIBILITY_GAS_SATURATED),
    (marola.water_viscosity, WATER_VISCOSITY),
]


@pytest.mark.parametrize("function, table", TABLES, ids=[f.__name__ for f, _ in TABLES])
def test_equal_to_the_steps_bit_for_bit(function, table):
    assert_equals_steps(function, table)


def test_salt_defaults_to_0():
    assert marola.water_viscosity(1000, 100) == single(0.680012643)
    assert marola.water_compressibility(1000, 100) == marola.water_compressibility(1000, 100, 0)


SATURATION_PRESSURE = [
    (32, 0.0887061283),
    (90, 0.699529409),
    (212, 14.7074518),
    (600, 1541.39233),
    (705, 3194.85156),
    (31.9, None),
    (705.5, None),
]


def test_saturation_pressure_equals_the_step():
    assert_equals_steps(marola.water_saturation_pressure, SATURATION_PRESSURE)
    with pytest.raises(marola.RangeError, match=r"^temperature 705.5 deg F is outside 32 to 705 deg F$"):
        marola.water_saturation_pressure(705.5)


def test_refusals_name_the_input_and_its_range():
    with pytest.raises(marola.RangeError, match=r"temperature 80 deg F is outside 90 to 250 deg F \(element 1\)"):
        marola.gas_water_ratio([3000, 3000], [200, 80])
    with pytest.raises(marola.RangeError, match=r"salt concentration 250000 ppm .*250000"):
        marola.water_fvf(2500, 212, 250000)


def test_metric_units():
    # 3000 psia = 206.84 barsa, 200 deg F = 93.33 deg C; 1 scf/bbl = 0.1781 sm3/sm3.
    bar = 3000 * 0.45359237 * 9.80665 / 0.0254**2 / 1e5
    c = (200 - 32) / 1.8
    rsw = marola.gas_water_ratio(bar, c, 20000, units="metric")
    assert rsw == pytest.approx(13.9140339 * 0.3048**3 / (42 * 231 * 0.0254**3), rel=1e-6)
    assert marola.water_saturation_pressure(100, units="metric") == pytest.approx(1.01325, rel=2e-3)
