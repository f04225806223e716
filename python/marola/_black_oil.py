"""marola.BlackOil: a black oil prepared once and evaluated at any pressure."""

from typing import NamedTuple

from . import _marola, _pandas

_PROPERTIES = ("solution_gas_oil_ratio", "oil_fvf", "oil_viscosity", "gas_fvf", "gas_viscosity")


class BlackOilFactors(NamedTuple):
    """What matching the correlations to the measured values asked of them:
    the factor on Rs (k = Rsb / Rs_corr(Pb)), on Bo - 1 (f = (Bob - 1) /
    (Bo_corr(Rsb) - 1)) and on the dead-oil viscosity (g), each 1 when
    nothing of it was measured, and the correlations' own values at the
    bubble point (0 when nothing was matched), in the oil's units."""

    gas_oil_ratio: float
    oil_fvf: float
    dead_oil_viscosity: float
    correlation_bubble_point_pressure: float
    correlation_gas_oil_ratio: float
    correlation_oil_fvf: float
    correlation_oil_viscosity: float
    matched: bool


def _rebuild(inputs):
    return BlackOil(**inputs)


class BlackOil:
    """A black oil prepared once, matched to what its laboratory report
    measured, and evaluated at any pressures, as a simulator's PVT does.

    The fluid by keyword: gas_gravity, oil_gravity, separator_pressure,
    separator_temperature, temperature (the reservoir's), co2, h2s and n2
    (mole fractions of the gas, 0 when not given), standard_pressure and
    standard_temperature (of Bg; those of the table command when not given:
    14.65 psia and 520 deg R, or METRIC's 1.01325 barsa and 15.56 deg C for
    units="metric"), and any of the measured bubble_point_pressure,
    initial_gas_oil_ratio (Rsb), bubble_point_oil_fvf and
    bubble_point_oil_viscosity, one of the first two at least. Given Pb and
    Rsb both, or Bob or the viscosity at Pb, the correlations are matched to
    them by one factor each (see .factors), and the oil honours each measured
    value at its bubble point. A refused input or measured value raises
    marola.RangeError (a ValueError) with the engine's message.

    solution_gas_oil_ratio, oil_fvf, oil_viscosity, gas_fvf and gas_viscosity
    take pressures (numbers, NumPy arrays, lists or pandas Series) and return
    the property at each, as marola's functions do (errors="nan", threads=,
    out=; units= the oil's unless given). Rs stays Rsb at and above the
    bubble point. .table(pressures) gives them all as a pandas DataFrame.
    The oil pickles by its inputs, so it goes to Dask workers.
    """

    def __init__(
        self,
        *,
        gas_gravity,
        oil_gravity,
        separator_pressure,
        separator_temperature,
        temperature,
        co2=0.0,
        h2s=0.0,
        n2=0.0,
        standard_pressure=None,
        standard_temperature=None,
        bubble_point_pressure=None,
        initial_gas_oil_ratio=None,
        bubble_point_oil_fvf=None,
        bubble_point_oil_viscosity=None,
        units="field",
    ):
        inputs = dict(
            gas_gravity=gas_gravity,
            oil_gravity=oil_gravity,
            separator_pressure=separator_pressure,
            separator_temperature=separator_temperature,
            temperature=temperature,
            co2=co2,
            h2s=h2s,
            n2=n2,
            standard_pressure=standard_pressure,
            standard_temperature=standard_temperature,
            bubble_point_pressure=bubble_point_pressure,
            initial_gas_oil_ratio=initial_gas_oil_ratio,
            bubble_point_oil_fvf=bubble_point_oil_fvf,
            bubble_point_oil_viscosity=bubble_point_oil_viscosity,
            units=units,
        )
        self._inputs = inputs
        self._compiled = _marola._BlackOil(**{k: v for k, v in inputs.items() if v is not None})

    def __reduce__(self):
        return (_rebuild, (dict(self._inputs),))

    def __repr__(self):
        given = ", ".join(f"{k}={v!r}" for k, v in self._inputs.items() if v is not None)
        return f"marola.BlackOil({given})"

    @property
    def inputs(self):
        """The keywords the oil was made with (those given)."""
        return {k: v for k, v in self._inputs.items() if v is not None}

    @property
    def units(self):
        """"field" or "metric": the units of its inputs, attributes and, by default, its methods."""
        return self._compiled.units

    @property
    def bubble_point_pressure(self):
        """Pb: the measured one, or the correlation's of the measured Rsb."""
        return self._compiled.bubble_point_pressure

    @property
    def initial_gas_oil_ratio(self):
        """Rsb: the measured one, or the correlation's Rs at the measured Pb."""
        return self._compiled.initial_gas_oil_ratio

    @property
    def factors(self):
        """The matching's factors and the correlations' own values at the bubble point (BlackOilFactors)."""
        return BlackOilFactors(**self._compiled.factors)

    def _call(self, name, args, kwargs):
        compiled = getattr(self._compiled, name)
        plain = _pandas.PLAIN
        for a in list(args) + list(kwargs.values()):
            if a.__class__ not in plain:
                return _pandas.call(compiled, name, ("pressure",), (name,), args, kwargs)
        return compiled(*args, **kwargs)

    def solution_gas_oil_ratio(self, pressure, **options):
        """Rs at the pressures; Rsb at and above the bubble point."""
        return self._call("solution_gas_oil_ratio", (pressure,), options)

    def oil_fvf(self, pressure, **options):
        """Bo at the pressures; above the bubble point compressed from Bob."""
        return self._call("oil_fvf", (pressure,), options)

    def oil_viscosity(self, pressure, **options):
        """The oil's viscosity at the pressures; above the bubble point from mu_ob."""
        return self._call("oil_viscosity", (pressure,), options)

    def gas_fvf(self, pressure, **options):
        """Bg of the released gas at the pressures."""
        return self._call("gas_fvf", (pressure,), options)

    def gas_viscosity(self, pressure, **options):
        """The released gas's viscosity at the pressures."""
        return self._call("gas_viscosity", (pressure,), options)

    def table(self, pressures, **options):
        """A pandas DataFrame of the oil's properties at the pressures: the
        columns pressure, solution_gas_oil_ratio, oil_fvf, oil_viscosity,
        gas_fvf and gas_viscosity, one row a pressure."""
        import numpy as np
        import pandas as pd

        p = np.asarray(pressures, dtype=np.float64).reshape(-1)
        columns = {"pressure": p}
        for name in _PROPERTIES:
            columns[name] = np.asarray(getattr(self._compiled, name)(p, **options), dtype=np.float64).reshape(-1)
        return pd.DataFrame(columns)
