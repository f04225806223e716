"""marola.pvt_tables: the black-oil tables of `marola pvt-tables`."""

import os

from . import _marola
from ._version import __version__

# The command's options, as keywords: its names with underscores. co2, h2s
# and n2 are 0 when left out.
_OPTIONS = (
    "gas_gravity", "oil_gravity", "separator_pressure", "separator_temperature", "temperature",
    "initial_gas_oil_ratio", "bubble_point_pressure", "bubble_point_oil_fvf", "bubble_point_oil_viscosity",
    "co2", "h2s", "n2", "salt", "porosity", "pressure_min", "pressure_max", "rows", "standard_pressure",
    "standard_temperature", "reference_pressure",
)
_ZERO_WHEN_LEFT_OUT = ("co2", "h2s", "n2")


def _text(name, value):
    if isinstance(value, bool) or not isinstance(value, (int, float)) and not hasattr(value, "__float__"):
        raise TypeError(f"pvt_tables: argument '{name}' must be a number, not {type(value).__name__}")
    if name == "rows" and not isinstance(value, float):
        return str(int(value))
    return repr(float(value))


class PvtTables:
    """The tables of one call of marola.pvt_tables, in the units of the file:
    pvto (columns record, from 1, then rs, pressure, bo and viscosity: one row
    a row of PVTO, each record's saturated row first, then its undersaturated
    branch, every row with its record's Rs), pvdg (pressure, bg, viscosity),
    pvtw (reference_pressure, bw, compressibility, viscosity, viscosibility),
    rock (reference_pressure, compressibility) and density (oil, water, gas),
    each a pandas DataFrame; .text is the include file and .to_include(path)
    writes it."""

    def __init__(self, tables, arguments):
        import pandas as pd

        self.units = tables["units"]
        self.text = tables["text"]
        self.arguments = tuple(arguments)
        self.pvto = pd.DataFrame(tables["pvto"])
        self.pvto["record"] = self.pvto["record"].astype("int64")
        self.pvdg = pd.DataFrame(tables["pvdg"])
        self.pvtw = pd.DataFrame([tables["pvtw"]])
        self.rock = pd.DataFrame([tables["rock"]])
        self.density = pd.DataFrame([tables["density"]])

    def to_include(self, path):
        """Writes the include file, exactly as `marola pvt-tables --output`
        writes it for the same options, to `path` (whole or not at all)."""
        path = os.fspath(path)
        folder = os.path.dirname(os.path.abspath(path))
        temporary = os.path.join(folder, f".{os.path.basename(path)}.{os.getpid()}.tmp")
        try:
            with open(temporary, "w", encoding="utf-8", newline="") as f:
                f.write(self.text)
            os.replace(temporary, path)
        finally:
            if os.path.exists(temporary):
                os.remove(temporary)

    def __repr__(self):
        return f"<marola.PvtTables: {len(self.pvto)} PVTO rows, {len(self.pvdg)} PVDG rows, {self.units} units>"


def pvt_tables(
    *,
    gas_gravity=None,
    oil_gravity=None,
    separator_pressure=None,
    separator_temperature=None,
    temperature=None,
    initial_gas_oil_ratio=None,
    bubble_point_pressure=None,
    bubble_point_oil_fvf=None,
    bubble_point_oil_viscosity=None,
    co2=0.0,
    h2s=0.0,
    n2=0.0,
    salt=None,
    porosity=None,
    pressure_min=None,
    pressure_max=None,
    rows=None,
    standard_pressure=None,
    standard_temperature=None,
    reference_pressure=None,
    units="field",
):
    """The black-oil tables (PVTO, PVDG, PVTW, ROCK, DENSITY) that
    `marola pvt-tables` writes, from its options as keywords (their names
    with underscores; units="metric" too, for the inputs, the tables and the
    messages). Required as the command requires them, except co2, h2s and n2
    (0 when left out); see `marola pvt-tables --help`. Returns a PvtTables.
    Options the command refuses, or tables it would not write, raise
    ValueError with the command's message lines."""
    given = dict(locals())
    arguments = []
    for name in _OPTIONS:
        value = given[name]
        if value is None:
            continue
        arguments.append(f"--{name.replace('_', '-')}={_text(name, value)}")
    if not isinstance(units, str):
        raise TypeError(f"pvt_tables: units must be 'field' or 'metric', not {units!r}")
    arguments.append(f"--units={units}")
    return PvtTables(_marola._pvt_tables(arguments, f"marola {__version__}\n"), arguments)
