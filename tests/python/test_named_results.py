"""Functions of several results return named tuples, fields named by the
catalogue (f.results), unpacking as the plain tuples they were."""

import math
import pickle

import numpy as np
import pytest

import marola

# A call of each function of several results, and the name of its tuple.
CALLS = {
    "pseudo_critical": ("PseudoCritical", lambda f, **o: f(0.7, 0.05, 0.02, 0.01, **o)),
    "pseudo_critical_condensate": ("PseudoCriticalCondensate", lambda f, **o: f(0.8, 0.05, **o)),
    "composition_gross_heating_value": ("CompositionGrossHeatingValue", lambda f, **o: f({"C1": 90, "C2": 10}, **o)),
    "composition_specific_heats": ("CompositionSpecificHeats", lambda f, **o: f({"C1": 100}, 100, **o)),
    "composition_pseudo_critical": ("CompositionPseudoCritical", lambda f, **o: f({"C1": 90, "H2S": 10}, **o)),
}
SEVERAL = [f for f in marola.functions() if len(f.results) > 1]


def test_every_function_of_several_results_is_checked_here():
    assert sorted(f.__name__ for f in SEVERAL) == sorted(CALLS)
    assert all(len(f.results) == 1 for f in marola.functions() if f.__name__ not in CALLS)


@pytest.mark.parametrize("function", SEVERAL, ids=lambda f: f.__name__)
def test_results_by_name_and_in_order(function):
    type_name, call = CALLS[function.__name__]
    result = call(function)
    assert type(result).__name__ == type_name
    assert getattr(marola, type_name) is type(result) is function.Result
    assert isinstance(result, tuple) and result._fields == function.results
    first, *rest = result
    assert (first, *rest) == tuple(result) == tuple(getattr(result, name) for name in function.results)
    assert all(isinstance(v, float) for v in result)
    assert pickle.loads(pickle.dumps(result)) == result


def test_arrays_and_nan_results_are_named_too():
    tc, pc, tc_corrected, pc_corrected = marola.pseudo_critical(np.array([0.7, 0.8, 0.1]), 0.05, errors="nan")
    r = marola.pseudo_critical(np.array([0.7, 0.8, 0.1]), 0.05, errors="nan")
    assert type(r) is marola.PseudoCritical
    assert r._fields == ("pseudo_critical_temperature", "pseudo_critical_pressure", "corrected_critical_temperature",
                         "corrected_critical_pressure")
    assert np.array_equal(r.pseudo_critical_temperature, tc, equal_nan=True)
    assert np.array_equal(r.corrected_critical_pressure, pc_corrected, equal_nan=True)
    assert r.pseudo_critical_temperature[1] == marola.pseudo_critical(0.8, 0.05).pseudo_critical_temperature
    assert math.isnan(r.pseudo_critical_pressure[2])
    # A sour gas: Z takes the corrected constants, which the names make plain.
    sour = marola.pseudo_critical(0.7, co2=0.1, h2s=0.2)
    assert sour.corrected_critical_temperature == sour[2] < sour.pseudo_critical_temperature == sour[0]
    scalar_nan = marola.composition_specific_heats({"C1": 100}, 301, errors="nan")
    assert type(scalar_nan) is marola.CompositionSpecificHeats and all(math.isnan(v) for v in scalar_nan)
    arrays = marola.composition_specific_heats({"C1": [100, 90], "C2": [0, 10]}, 100)
    assert arrays.heat_capacity_ratio.shape == (2,)
    assert pickle.loads(pickle.dumps(arrays)).heat_capacity_cp[1] == arrays.heat_capacity_cp[1]


def test_the_docstring_names_the_tuple():
    assert "Returns a named tuple, marola.PseudoCritical, of these fields" in marola.pseudo_critical.__doc__
