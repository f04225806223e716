"""The gas functions against the library's gas steps (see steps.py)."""

import math

import numpy as np
import pandas as pd
import pytest

import marola
from steps import assert_equals_steps, single

# tr, pr, Z. A typed 1.05 is just below the bound 1.05, as in the program.
Z_FACTOR = [
    (1.5, 2, 0.820663035),
    (1.2, 1, 0.776980758),
    (1.1, 2, 0.375880361),
    (2, 20, 1.64411342),
    (3, 29.9, 1.82210588),
    (1.05, 0.5, None),
    (1.04, 1, None),
    (3.01, 1, None),
    (1.5, 30, None),
    (1.5, 0, None),
    (1.5, 1e-6, None),
]
# pressure, temperature, Pc, Tc, standard pressure, Bg
GAS_FVF = [
    (2000, 180, 670, 380, 0, 0.00775355613),
    (2000, 180, 670, 380, 14.7, 0.00778001873),
    (500, 100, 700, 400, 15.025, 0.0294476617),
    (6000, 250, 650, 420, 0, 0.00361785851),
    (20000, 180, 670, 380, 0, 0.0021091688),
    (2000, 180, 0, 380, 0, None),
    (0, 180, 670, 380, 0, None),
    (2000, 180, 670, 380, -1, None),
    (2000, 800, 670, 380, 0, None),
]
# pressure, temperature, Pc, Tc, cg
GAS_COMPRESSIBILITY = [
    (2000, 180, 670, 380, 0.000523192692),
    (500, 100, 700, 400, 0.00219690381),
    (6000, 250, 650, 420, 8.51197183e-05),
    (20000, 180, 670, 380, 1.24020753e-05),
    (2000, 180, 0, 380, None),
    (0, 180, 670, 380, None),
    (2000, 800, 670, 380, None),
]
# pressure, temperature, Pc, Tc, molecular weight, viscosity
GAS_VISCOSITY = [
    (2000, 180, 670, 380, 20, 0.0167435631),
    (500, 100, 700, 400, 18, 0.012191291),
    (10000, 460, 650, 420, 25, 0.0391514376),
    (14.7, 40, 670, 370, 2, 0.0141292438),
    (2000, 180, 670, 600, 20, 0.0241204184),
    (2000, 180, 670, 380, 201, None),
    (2000, 461, 670, 380, 20, None),
    (14.6, 180, 670, 380, 20, None),
    (2000, 180, 670, 380, 1.9, None),
]
# gas gravity, CO2, H2S, N2, (Tpc, Ppc, Tc', Pc')
PSEUDO_CRITICAL = [
    (0.8, 0.1, 0.05, 0.02, (412.686279, 738.045105, 393.338745, 701.881104)),
    (0.65, 0, 0, 0, (373.96875, 670.90625, 373.96875, 670.90625)),
    (0.56, 0.02, 0, 0.01, (341.681152, 680.387939, 338.361664, 673.777832)),
    (1.5, 0.3, 0.2, 0.1, (604.284485, 865.738586, 572.879089, 813.976562)),
    (1.3, 0.05, 0.05, 0, (572.033203, 689.057495, 556.586365, 669.591736)),
    (1.71, 0, 0, 0, None),  # a typed 1.71 is just above the bound
    (0.559, 0, 0, 0, None),
    (0.8, 0.5, 0.3, 0, None),
    (0.8, 1, 0, 0, None),
    (0.8, 0.5, 0, 0.5, None),
    (0.8, -0.1, 0, 0, None),
    (0.7, 0.7, 0.1, 0, None),
]
PSEUDO_CRITICAL_CONDENSATE = [
    (0.8, 0.1, 0.05, 0.02, (408.220032, 731.014648, 388.872498, 694.804138)),
    (0.65, 0, 0, 0, (371.29126, 663.805237, 371.29126, 663.805237)),
    (0.56, 0.02, 0, 0.01, (346.267761, 678.07605, 342.948273, 671.575684)),
    (1.3, 0.05, 0.05, 0, (505.954987, 670.273071, 490.508148, 648.868591)),
    (1.5, 0.3, 0.2, 0.1, None),
    (0.559, 0, 0, 0, None),
    (0.8, 0.5, 0.3, 0, None),
]

TABLES = [
    (marola.z_factor, Z_FACTOR),
    (marola.gas_fvf, GAS_FVF),
    (marola.gas_compressibility, GAS_COMPRESSIBILITY),
    (marola.gas_viscosity, GAS_VISCOSITY),
    (marola.pseudo_critical, PSEUDO_CRITICAL),
    (marola.pseudo_critical_condensate, PSEUDO_CRITICAL_CONDENSATE),
]


@pytest.mark.parametrize("function, table", TABLES, ids=[f.__name__ for f, _ in TABLES])
def test_equal_to_the_steps_bit_for_bit(function, table):
    assert_equals_steps(function, table)


def test_defaults_and_the_published_z_factors():
    # 0 for the base pressure is 14.65 psia; a sweet gas needs no fractions.
    assert marola.gas_fvf(2000, 180, 670, 380) == single(0.00775355613)
    assert marola.pseudo_critical(0.65) == marola.pseudo_critical(0.65, 0, 0, 0)
    # The printed values of the Standing-Katz cases, to the five decimals shown.
    for tr, pr, z in [(1.5, 2.0, 0.82066), (1.2, 1.0, 0.77698), (1.1, 2.0, 0.37588), (2.0, 20, 1.64411)]:
        assert round(marola.z_factor(tr, pr), 5) == z


def test_z_factor_refusals_in_words():
    with pytest.raises(marola.RangeError, match=r"^reduced temperature 1.04 must be above 1.05 and at most 3 \(element 1\)$"):
        marola.z_factor([1.5, 1.04], 2)
    with pytest.raises(marola.RangeError, match="reduced pressure 30 is not strictly between 0 and 30"):
        marola.z_factor(1.5, 30)
    # A typed 1.05 is held as 1.04999995, below the bound: the message says
    # the bound is excluded rather than "1.05 is outside 1.05 to 3".
    with pytest.raises(marola.RangeError, match=r"^reduced temperature 1.05 must be above 1.05 and at most 3$"):
        marola.z_factor(1.05, 2)


# Compositions (mol %), a temperature for the specific heats, then the gas
# gravity, net heating value, (dry, wet) gross heating values, (Cp, Cv,
# Cp/Cv) and (Tpc, Ppc, Tc', Pc').
COMPOSITIONS = [
    ({"C1": 85, "C2": 7.5, "C3": 3, "CO2": 2.5, "N2": 2}, 100,
     0.651683509, 963.847046, (1066.71057, 1048.14978), (0.49103421, 0.385764688, 1.27288532),
     (366.509338, 672.465027, 362.498962, 665.106873)),
    ({"C1": 100}, 60,
     0.553900003, 909.400024, (1010, 992.426025), (0.526647806, 0.402794391, 1.30748546),
     (343.01001, 667.099976, 343.01001, 667.099976)),
    ({"C1": 40, "C2": 40}, 0,  # normalised to 50 % each
     0.796050012, 1264.1001, (1389.84998, 1365.66663), (0.419745415, 0.333566904, 1.25835454),
     (446.295013, 686.900024, 446.295013, 686.900024)),
    ({"CO2": 100}, 150,  # pure CO2: the mixing rule, no correction
     1.51950002, 0, (0, 0), (0.210667759, 0.165519744, 1.27276516),
     (547.429993, 1070, 547.429993, 1070)),
    ({"C1": 90, "H2S": 10}, 300,  # sour: the condensate correlation, corrected
     0.616180003, 877.140015, (972.709961, 955.78479), (0.547365546, 0.436030537, 1.2553376),
     (380.310425, 734.169617, 363.475677, 698.886719)),
    ({"N2": 5, "C1": 70, "C2": 10, "C3": 5, "iC4": 2, "nC4": 2, "iC5": 1, "nC5": 1, "nC6": 1, "nC7": 1, "CO2": 1,
      "H2S": 0.5, "He": 0.5}, 200,
     0.832235515, 1206.45703, (1325.92554, 1302.85449), (0.505109131, 0.422677666, 1.19502211),
     (402.276093, 651.078918, 398.62085, 645.133789)),
    ({"C1": 80, "H2O": 10, "H2": 5, "O2": 5}, 250,
     0.564040005, 741.215027, (824.210022, 809.868774), (0.563407183, 0.441780359, 1.27531064),
     (407.781006, 899.660034, 407.781006, 899.660034)),
    ({"C1": 95, "C2": 5}, 301,  # specific heats beyond 300 deg F
     0.578114986, 944.869995, (1047.98499, 1029.75), None, (353.338501, 669.079956, 353.338501, 669.079956)),
    ({"C1": 15, "CO2": 50, "H2S": 35}, 100,  # CO2 + H2S above 0.8
     1.25468004, 341.790009, (374.484985, 367.968933), (0.238674104, 0.183996901, 1.29716372), None),
    ({"C1": 0, "C2": 0}, 100, None, None, None, None, None),
    ({"C1": 95, "C2": -5}, 100, None, None, None, None, None),
]
PROPERTIES = [
    marola.composition_gas_gravity,
    marola.composition_net_heating_value,
    marola.composition_gross_heating_value,
    marola.composition_specific_heats,
    marola.composition_pseudo_critical,
]


def call(function, gas, t, **options):
    if "temperature" in function.arguments:
        return function(gas, t, **options)
    return function(gas, **options)


@pytest.mark.parametrize("case", COMPOSITIONS, ids=[str(i) for i in range(len(COMPOSITIONS))])
def test_compositions_equal_the_steps(case):
    gas, t, *expected = case
    for function, want in zip(PROPERTIES, expected):
        if want is None:
            with pytest.raises(marola.RangeError):
                call(function, gas, t)
            got = call(function, gas, t, errors="nan")
            assert all(math.isnan(g) for g in (got if isinstance(got, tuple) else (got,)))
        elif isinstance(want, tuple):
            assert call(function, gas, t) == tuple(single(w) for w in want), function.__name__
        else:
            assert call(function, gas, t) == single(want), function.__name__


def test_compositions_as_arrays_and_frames():
    # Three gases at once: arrays of mol % broadcast with a constant one.
    c1 = np.array([85.0, 100.0, 90.0])
    co2 = np.array([2.5, 0.0, 0.0])
    frame = pd.DataFrame({"C1": c1, "CO2": co2})
    gravity = marola.composition_gas_gravity({"C1": c1, "CO2": co2})
    assert gravity.shape == (3,)
    assert gravity[1] == single(0.553900003)
    assert np.array_equal(marola.composition_gas_gravity(frame), gravity)
    cp, cv, ratio = marola.composition_specific_heats({"C1": 100}, np.array([60.0, 301.0]), errors="nan")
    assert cp[0] == single(0.526647806) and math.isnan(cp[1]) and math.isnan(ratio[1])


def test_composition_mistakes_are_named():
    with pytest.raises(ValueError, match="no component is named 'c1'"):
        marola.composition_gas_gravity({"c1": 100})
    with pytest.raises(TypeError, match="mol_percent"):
        marola.composition_gas_gravity([("C1", 100)])
    with pytest.raises(marola.RangeError, match="temperature 301 deg F is outside 0 to 300 deg F"):
        marola.composition_specific_heats({"C1": 100}, temperature=301)
    # An entry that is not numbers, or entries that do not broadcast, are
    # named by their component.
    with pytest.raises(TypeError, match=r"""argument 'mol_percent\["C2"\]' must be real numbers"""):
        marola.composition_gas_gravity({"C1": 90, "C2": "ten"})
    with pytest.raises(ValueError, match=r"""shapes of mol_percent\["C1"\] \(2,\), mol_percent\["nC4"\] \(3,\) do not"""):
        marola.composition_gas_gravity({"C1": [90, 80], "C2": 5, "nC4": [5, 10, 15]})
