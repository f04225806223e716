"""The oil functions against the library's oil steps (see steps.py): light
and heavy oils (30 API exactly is heavy), a separator at 114.7 psia (no
gravity correction), both sides of the bubble point, and the ranges."""

import numpy as np
import pytest

import marola
from steps import assert_equals_steps, single

# pressure, temperature, gas gravity, oil gravity, separator P, separator T, Rs
SOLUTION_GAS_OIL_RATIO = [
    (2000, 180, 0.75, 35, 100, 80, 405.639069),
    (1000, 150, 0.8, 25, 114.7, 100, 158.848877),
    (4000, 200, 0.9, 30, 200, 120, 960.126099),
    (3000, 220, 0.65, 45, 60, 76, 713.373291),
    (500, 100, 1.1, 20, 535, 150, 99.9660339),
    (5000, 250, 0.7, 50, 30, 90, 1397.31482),
    (1500, 180, 0.75, 30, 100, 80, 267.730713),
    (1500, 180, 0.75, 30.01, 100, 80, 239.542145),
    (14.7, 180, 0.75, 35, 100, 80, None),  # a typed 14.7 is below the bound 14.7
    (2000, 180, 0.52, 35, 100, 80, None),
    (2000, 180, 0.75, 35, 100, 200, None),
    (9000, 180, 0.75, 35, 100, 80, None),
    (2000, 180, 0.75, 15, 100, 80, None),
]
# temperature, gas gravity, oil gravity, separator P, separator T, Rsb, Pb
BUBBLE_POINT_PRESSURE = [
    (180, 0.75, 35, 100, 80, 500, 2385.34277),
    (150, 0.8, 25, 114.7, 100, 300, 1788.46204),
    (200, 0.9, 30, 200, 120, 800, 3385.40161),
    (220, 0.65, 45, 60, 76, 1200, 4649.46436),
    (100, 1.1, 20, 535, 150, 150, 724.619385),
    (250, 0.7, 50, 30, 90, 1500, 5307.80811),
    (180, 0.52, 35, 100, 80, 500, None),
    (180, 0.75, 35, 100, 200, 500, None),
    (180, 0.75, 15, 100, 80, 500, None),
    (180, 0.75, 35, 100, 80, 0, None),
]
# pressure, temperature, gas gravity, oil gravity, separator P, separator T, Pb, Rsb, Bo
OIL_FVF = [
    (2000, 180, 0.75, 35, 100, 80, 2500, 500, 1.25471425),
    (1000, 150, 0.8, 25, 114.7, 100, 1500, 300, 1.11544967),
    (4000, 200, 0.9, 30, 200, 120, 3000, 800, 1.33155179),
    (3000, 220, 0.65, 45, 60, 76, 2000, 1200, 1.30583668),
    (500, 100, 1.1, 20, 535, 150, 500, 150, 1.0569613),
    (5000, 250, 0.7, 50, 30, 90, 1000, 1500, 1.17663503),
    (9000, 180, 0.75, 35, 100, 80, 2500, 500, 1.27820933),
    (2000, 180, 0.75, 35, 100, 80, 2500, 0, 1.25471425),  # Rsb is read above the bubble point only
    (14.7, 180, 0.75, 35, 100, 80, 2500, 500, None),
    (2000, 180, 0.52, 35, 100, 80, 2500, 500, None),
    (10000, 180, 0.75, 35, 100, 80, 2500, 500, None),
    (2000, 180, 0.75, 15, 100, 80, 2500, 500, None),
]
# temperature, oil gravity, mu_od
DEAD_OIL_VISCOSITY = [
    (180, 35, 2.18335032),
    (150, 25, 8.78369904),
    (200, 30, 2.64390969),
    (220, 45, 0.777978897),
    (100, 20, 99.8205566),
    (70, 16, 4516.12061),
    (295, 58, 0.250185281),
    (69.9, 30, None),
    (296, 30, None),
    (150, 58.1, None),
    (180, 15, None),
]
# pressure, temperature, gas gravity, oil gravity, separator P, separator T, Pb, mu_o
SATURATED_OIL_VISCOSITY = [
    (2000, 180, 0.75, 35, 100, 80, 2500, 0.716793299),
    (1000, 150, 0.8, 25, 114.7, 100, 1500, 3.36270261),
    (500, 100, 1.1, 20, 535, 150, 500, 33.6960983),
    (1500, 180, 0.75, 30, 100, 80, 2500, 1.19344509),
    (1500, 180, 0.75, 30.01, 100, 80, 2500, 1.26810813),
    (2500, 180, 0.75, 35, 100, 80, 2500, 0.620080709),
    (2501, 180, 0.75, 35, 100, 80, 2500, None),
    (1000, 60, 0.75, 35, 100, 80, 2500, None),
    (14.7, 180, 0.75, 35, 100, 80, 2500, None),
    (2000, 180, 0.75, 15, 100, 80, 2500, None),
]
# pressure, temperature, gas gravity, oil gravity, separator P, separator T, Rsb, mu_o
UNDERSATURATED_OIL_VISCOSITY = [
    (3000, 180, 0.75, 35, 100, 80, 500, 0.679804385),
    (5500, 200, 0.8, 40, 150, 100, 700, 0.540356278),
    (6000, 160, 1, 31, 300, 90, 400, 1.95349014),
    (4000, 200, 0.9, 30, 200, 120, 800, 0.575005949),
    (3000, 180, 1.3, 25, 100, 80, 500, 1.23904622),
    (2000, 180, 0.75, 35, 100, 80, 500, None),  # below its bubble point, 2385 psia
    (4000, 190, 0.6, 28, 60, 110, 600, None),
    (9000, 180, 0.75, 35, 100, 80, 500, None),
    (2000, 180, 0.75, 35, 100, 80, 0, None),
]

TABLES = [
    (marola.solution_gas_oil_ratio, SOLUTION_GAS_OIL_RATIO),
    (marola.bubble_point_pressure, BUBBLE_POINT_PRESSURE),
    (marola.oil_fvf, OIL_FVF),
    (marola.dead_oil_viscosity, DEAD_OIL_VISCOSITY),
    (marola.saturated_oil_viscosity, SATURATED_OIL_VISCOSITY),
    (marola.undersaturated_oil_viscosity, UNDERSATURATED_OIL_VISCOSITY),
]


@pytest.mark.parametrize("function, table", TABLES, ids=[f.__name__ for f, _ in TABLES])
def test_equal_to_the_steps_bit_for_bit(function, table):
    assert_equals_steps(function, table)


def test_a_field_of_oils_broadcasts_against_pressures():
    # Three oils (a column) at four pressures (a row): a 3 x 4 result.
    api = np.array([[25.0], [30.0], [35.0]])
    p = np.array([1000.0, 2000.0, 3000.0, 4000.0])
    rs = marola.solution_gas_oil_ratio(p, 180, 0.75, api, 100, 80)
    assert rs.shape == (3, 4)
    assert rs[2, 1] == single(405.639069)
    assert rs[1, 0] == marola.solution_gas_oil_ratio(1000, 180, 0.75, 30, 100, 80)


def test_refusals_give_the_range_of_the_oil():
    with pytest.raises(marola.RangeError, match=r"^gas gravity 0.52 must be above 0.53 and at most 1.259 \(oil above 30 API\) \(element 2\)$"):
        marola.bubble_point_pressure(180, [0.75, 0.8, 0.52, 0.4], 35, 100, 80, 500)
    # 14.7 psia is held as 14.6999998, below the bound; the pressure range
    # is the oil's own.
    oil = dict(temperature=200, gas_gravity=0.75, separator_pressure=110, separator_temperature=90,
               bubble_point_pressure=2452.95, initial_gas_oil_ratio=500)
    with pytest.raises(marola.RangeError,
                       match=r"^pressure 14.7 psia must be above 14.7 and at most 6025 psia \(oil above 30 API\)$"):
        marola.oil_fvf(14.7, oil_gravity=35, **oil)
    with pytest.raises(marola.RangeError,
                       match=r"^pressure 14.7 psia must be above 14.7 and at most 4542 psia \(oil of 30 API or less\)$"):
        marola.oil_fvf(14.7, oil_gravity=25, **oil)
    with pytest.raises(marola.RangeError, match=r"pressure 2000 psia must be above 2385.34"):
        marola.undersaturated_oil_viscosity(2000, 180, 0.75, 35, 100, 80, 500)


# pressure, temperature, gas gravity, oil gravity, separator P, separator T,
# Pb, Rsb, CO2, H2S, N2, co: option 8 as the program's screen computes it.
OIL_COMPRESSIBILITY = [
    (3000, 200, 0.75, 35, 110, 90, 2000, 500, 0, 0, 0, 1.35544824e-05),
    (3000, 200, 0.75, 35, 110, 90, 3000, 500, 0, 0, 0, 1.35544824e-05),  # at the bubble point
    (5000, 220, 0.65, 45, 60, 76, 4000, 1200, 0, 0, 0, 1.63901823e-05),
    (1000, 100, 1.2, 30, 114.7, 100, 500, 150.24, 0, 0, 0, 4.9997122e-09),
    (2000, 200, 0.75, 35, 110, 90, 3000, 500, 0.02, 0.01, 0.03, 0.000179088122),
    (1000, 150, 0.8, 25, 114.7, 100, 1500, 300, 0, 0, 0, 0.000343384483),
    (500, 180, 0.9, 40, 200, 120, 2500, 600, 0.1, 0.05, 0.02, 0.00144381484),
    (10000, 200, 0.75, 35, 110, 90, 2000, 500, 0, 0, 0, None),
    (2000, 200, 0.75, 35, 110, 200, 3000, 500, 0, 0, 0, None),
    (2000, 200, 1.35, 25, 110, 90, 3000, 500, 0, 0, 0, None),  # beyond the condensate correlation's 1.3
]


def test_oil_compressibility_equals_the_program():
    assert_equals_steps(marola.oil_compressibility, OIL_COMPRESSIBILITY)
