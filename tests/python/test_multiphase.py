"""The multiphase functions against the library's steps of options 14 and
15 (see steps.py): both sides of the bubble point (2452.95 psia for the oil
of most rows: 0.75 gravity, 35 API, a 110 psia and 90 deg F separator, Rsb
500 scf/STB at 200 deg F), and each check of the options in turn."""

import math

import numpy as np
import pytest

import marola
from steps import assert_equals_steps, single

PSI_PER_BAR = 1e5 * 0.0254**2 / (0.45359237 * 9.80665)

# pressure, temperature, gas gravity, oil gravity, separator P, separator T,
# Rsb, Pc, Tc, standard pressure, Bt
TWO_PHASE_FVF = [
    (2000, 200, 0.75, 35, 110, 90, 500, 670, 400, 0, 1.40970123),
    (2000, 200, 0.75, 35, 110, 90, 500, 670, 400, 29.3, 1.56060052),
    (3000, 200, 0.75, 35, 110, 90, 500, 670, 400, 0, 1.30031538),
    (6025, 200, 0.75, 35, 110, 90, 500, 670, 400, 0, 1.27878916),
    (2452.9519, 200, 0.75, 35, 110, 90, 500, 670, 400, 0, 1.30999303),  # at Pb: the saturated side
    (1500, 200, 0.75, 22, 110, 90, 500, 670, 400, 15, 1.75363529),
    (5000, 200, 0.75, 45, 110, 90, 1200, 670, 400, 0, 1.63577497),
    (4000, 150, 0.9, 28, 300, 120, 600, 640, 420, 14.7, 1.28166521),
    (2000, 200, 0.75, 35, 110, 200, 500, 670, 400, 0, None),  # separator temperature
    (2000, 200, 0.75, 35, 110, 90, 0, 670, 400, 0, None),  # no initial gas/oil ratio
    (6026, 200, 0.75, 35, 110, 90, 500, 670, 400, 0, None),  # above 6025 psia
    (100, 200, 0.75, 35, 110, 90, 10, 670, 400, 0, None),  # above Pb 90.9, below 111 psia
    (6000, 200, 0.75, 25, 110, 90, 900, 670, 400, 0, None),  # Bo at Pb 5585 psia, above 4542
    (2000, 200, 0.75, 35, 110, 90, 500, 670, 700, 0, None),  # Tr below 1.05
    (2000, 200, 0.75, 35, 110, 90, 500, 670, 400, -14.65, None),
    (2000, 200, 0.75, 35, 110, 90, 500, 0, 400, 0, None),
]

# pressure, temperature, gas gravity, oil gravity, separator P, separator T,
# Rsb, Sg, So, Sw, porosity, salt, CO2, H2S, N2, held Pb, ct
TOTAL_COMPRESSIBILITY = [
    (3000, 200, 0.75, 35, 110, 90, 500, 20, 30, 50, 20, 10000, 0, 0, 0, 0, 9.20942603e-06),
    (3000, 200, 0.75, 35, 110, 90, 500, 20, 30, 40, 20, 10000, 0, 0, 0, 0, 9.49499099e-06),  # normalised from 90
    (3000, 200, 0.75, 35, 110, 90, 500, 0.2, 0.3, 0.5, 20, 10000, 0, 0, 0, 0, 9.20942603e-06),  # fractions
    (3000, 200, 0.75, 35, 110, 90, 500, 0, 30, 70, 20, 0, 0, 0, 0, 0, 9.88307966e-06),
    (2000, 200, 0.75, 35, 110, 90, 500, 20, 30, 50, 20, 10000, 0, 0, 0, 0, 0.000161688746),  # free gas
    (2000, 200, 0.75, 35, 110, 90, 500, 20, 30, 50, 20, 10000, 0.02, 0.01, 0.03, 0, 0.000162450349),
    (2000, 200, 0.75, 35, 110, 90, 500, 20, 30, 50, 20, 10000, 0, 0, 0, 4000, 0.000161688746),
    (1500, 160, 0.85, 25, 200, 100, 400, 10, 60, 30, 12, 50000, 0, 0, 0, 0, 0.000207119461),
    (3500, 200, 0.52, 35, 110, 90, 500, 20, 30, 50, 20, 10000, 0, 0, 0, 0, 8.84254951e-06),  # undersaturated ranges
    (3500, 200, 0.52, 35, 110, 90, 500, 20, 30, 50, 20, 10000, 0, 0, 0, 4000, None),  # a held Pb: saturated ones
    (3000, 200, 0.75, 35, 110, 90, 500, 0, 0, 0, 20, 10000, 0, 0, 0, 0, None),  # saturations adding up to 0
    (3000, 200, 0.75, 35, 110, 90, 500, 20, 30, 50, 30, 10000, 0, 0, 0, 0, None),  # porosity
    (3000, 200, 0.75, 35, 110, 200, 500, 20, 30, 50, 20, 10000, 0, 0, 0, 0, None),  # separator temperature
    (100, 200, 0.75, 35, 110, 90, 500, 20, 30, 50, 20, 10000, 0, 0, 0, 0, None),  # below 111 psia
    (9486, 200, 0.75, 35, 110, 90, 500, 20, 30, 50, 20, 10000, 0, 0, 0, 0, None),
    (3000, 200, 0.75, 35, 110, 90, 500, 20, 30, 50, 20, 250001, 0, 0, 0, 0, None),  # salt
    (2000, 200, 1.35, 35, 110, 90, 500, 20, 30, 50, 20, 10000, 0, 0, 0, 0, 1.02198146e-05),  # above its Pb
    (2000, 200, 1.35, 35, 110, 90, 1500, 20, 30, 50, 20, 10000, 0, 0, 0, 0, None),  # the condensate's 1.3
    (2000, 200, 0.75, 35, 110, 90, 1500, 20, 30, 50, 20, 10000, 0.5, 0.3, 0.1, 0, None),  # CO2 + H2S 0.8
]

TABLES = [(marola.two_phase_fvf, TWO_PHASE_FVF), (marola.total_compressibility, TOTAL_COMPRESSIBILITY)]


@pytest.mark.parametrize("function, table", TABLES, ids=[f.__name__ for f, _ in TABLES])
def test_equal_to_the_steps_bit_for_bit(function, table):
    assert_equals_steps(function, table)


OIL = dict(temperature=200, gas_gravity=0.75, oil_gravity=35, separator_pressure=110, separator_temperature=90,
           initial_gas_oil_ratio=500)
ROCK = dict(gas_saturation=20, oil_saturation=30, water_saturation=50, porosity=20, salt=10000)


def test_saturations_are_normalised_by_their_sum():
    # 20/30/40 and 2/3/4 are the same fractions of their sums, and the
    # fractions are formed in double precision and rounded once.
    base = dict(OIL, pressure=[2000, 3000], porosity=20, salt=10000)
    percent = marola.total_compressibility(**base, gas_saturation=20, oil_saturation=30, water_saturation=40)
    tenths = marola.total_compressibility(**base, gas_saturation=2, oil_saturation=3, water_saturation=4)
    assert np.array_equal(percent, tenths)
    with pytest.raises(marola.RangeError, match=r"^sum of the saturations must not be 0 \(element 1\)$") as e:
        marola.total_compressibility(**dict(base, pressure=3000), gas_saturation=[20, 0], oil_saturation=[30, 0],
                                     water_saturation=[50, 0])
    assert e.value.quantity == "saturation_sum" and e.value.index == 1


def test_a_pressure_sweep_across_the_bubble_point():
    # Bt falls to its bubble-point value, then is compressed from it; ct
    # jumps down where the free gas goes. Elements equal scalar calls, on
    # one thread and on several.
    p = np.linspace(200, 6000, 58_001)  # 0.1 psia apart
    bt = marola.two_phase_fvf(p, **OIL, critical_pressure=670, critical_temperature=400, threads=1)
    assert np.array_equal(bt, marola.two_phase_fvf(p, **OIL, critical_pressure=670, critical_temperature=400,
                                                   threads=6))
    ct = marola.total_compressibility(p, **OIL, **ROCK, threads=1)
    assert np.array_equal(ct, marola.total_compressibility(p, **OIL, **ROCK, threads=6))
    for i in (0, 22_529, 22_530, 58_000):  # 2452.9 and 2453.0 psia either side of Pb
        assert bt[i] == marola.two_phase_fvf(p[i], **OIL, critical_pressure=670, critical_temperature=400)
        assert ct[i] == marola.total_compressibility(p[i], **OIL, **ROCK)
    assert np.all(np.diff(bt[:22_530]) <= 0) and np.all(np.diff(bt[22_530:]) <= 0)
    assert ct[22_529] > 10 * ct[22_530]


def test_errors_nan_and_nan_inputs_over_a_field():
    phi = np.array([[20, 30], [np.nan, 12]])  # porosity 30 is refused
    ct = marola.total_compressibility(3000, **OIL, **dict(ROCK, porosity=phi), errors="nan")
    assert ct.shape == (2, 2)
    assert np.isnan(ct[0, 1]) and np.isnan(ct[1, 0])
    assert ct[1, 1] == marola.total_compressibility(3000, **OIL, **dict(ROCK, porosity=12))
    with pytest.raises(marola.RangeError, match=r"porosity 30 % is outside 2 to 26 % \(element \(0, 1\)\)"):
        marola.total_compressibility(3000, **OIL, **dict(ROCK, porosity=phi))


@pytest.mark.parametrize(
    "change, message",
    [
        (dict(gas_saturation=-40), "gas saturation -40 % is outside 0 to 100 %"),
        (dict(oil_saturation=100.5), "oil saturation 100.5 % is outside 0 to 100 %"),
        (dict(water_saturation=-1e-3), "water saturation -0.001 % is outside 0 to 100 %"),
        (dict(temperature=-500), "temperature -500 deg F must be above -459.67 deg F"),
        (dict(temperature=-459.67), "temperature -459.67 deg F must be above -459.67 deg F"),
    ],
)
def test_saturations_beyond_0_to_100_and_temperatures_at_absolute_zero_are_refused(change, message):
    inputs = dict(OIL, **ROCK)
    inputs.update(change)
    # Below the bubble point (2452.95 psia) too, where the gas term enters.
    for pressure in (3000, 2000):
        with pytest.raises(marola.RangeError, match="^" + message + "$") as e:
            marola.total_compressibility(pressure, **inputs)
        assert (e.value.quantity, e.value.value) == (next(iter(change)), single(next(iter(change.values()))))
    assert math.isnan(marola.total_compressibility(3000, **inputs, errors="nan"))
    # The bounds themselves are taken.
    for edge in (dict(gas_saturation=0, oil_saturation=100, water_saturation=0),
                 dict(gas_saturation=100, oil_saturation=0, water_saturation=0)):
        assert marola.total_compressibility(3000, **dict(inputs, **OIL, **dict(ROCK, **edge))) > 0


def test_a_compressibility_not_above_0_is_refused():
    # At -400 deg F the undersaturated co's temperature term takes ct below 0.
    inputs = dict(OIL, **dict(ROCK, gas_saturation=0, oil_saturation=80, water_saturation=20))
    inputs["temperature"] = -400
    with pytest.raises(marola.RangeError, match=r"^total compressibility -[0-9.e-]+ 1/psi is not above 0") as e:
        marola.total_compressibility(3000, **inputs)
    assert e.value.quantity == "total_compressibility"
    assert math.isnan(marola.total_compressibility(3000, **inputs, errors="nan"))


def test_an_absolute_zero_in_metric_units_is_refused_in_them():
    with pytest.raises(marola.RangeError, match=r"^temperature -273.2 deg C must be above -273.15 deg C$") as e:
        marola.total_compressibility(3000 / PSI_PER_BAR, **dict(OIL, temperature=-273.2), **ROCK, units="metric")
    assert e.value.low == pytest.approx(-273.15)


def test_metric_units():
    # Bt in rm3/sm3 is the same ratio as bbl/STB; ct per bar is 14.5 times
    # ct per psi. Metric inputs read back as the field ones to single precision.
    bar, c = 3000 / PSI_PER_BAR, (200 - 32) / 1.8
    sm3 = 0.3048**3 / (42 * 231 * 0.0254**3)  # sm3/sm3 per scf/STB
    metric = dict(temperature=c, gas_gravity=0.75, oil_gravity=35, separator_pressure=110 / PSI_PER_BAR,
                  separator_temperature=(90 - 32) / 1.8, initial_gas_oil_ratio=500 * sm3)
    bt = marola.two_phase_fvf(bar, **metric, critical_pressure=670 / PSI_PER_BAR, critical_temperature=400 / 1.8,
                              units="metric")
    assert bt == pytest.approx(1.30031538, rel=1e-6)
    ct = marola.total_compressibility(bar, **metric, **ROCK, units="metric")
    assert ct == pytest.approx(9.20942603e-06 * PSI_PER_BAR, rel=1e-5)
