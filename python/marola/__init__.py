"""marola: reservoir fluid and rock properties from published correlations.

Every function takes scalars or NumPy arrays (broadcast together as NumPy
does) by position or by keyword, and returns floats for scalar inputs or
float64 arrays holding the library's single-precision results. A function
of several results returns them as a named tuple (marola.PseudoCritical for
pseudo_critical, its fields the keywords of f.results), which unpacks as a
plain tuple does. Field units
by default; units="metric" takes and gives OPM's METRIC units. An input
outside a correlation's range raises RangeError (a ValueError) naming the
first failing element; errors="nan" gives NaN there instead. The engine
holds inputs in single precision: a finite input beyond it (1e39) raises
ValueError naming the argument, or gives NaN with errors="nan". threads= sets
how many threads a large array is split over (0, the default: all cores).
float64 and float32 arrays are read where they lie, whatever their strides
(other dtypes are converted to float64 first); out= takes the float64
arrays to write the results into (a tuple of them for several results, each
of the call's shape), and the call returns them.

Each function also tells what it is: f.arguments (the keywords, in order),
f.results (the keywords of what it returns, in order) and f.option (the
program's menu option). marola.functions() lists them all. pandas Series
give Series (or DataFrames) on their index and masked arrays masked
results: see marola._pandas. For Dask collections, see marola.dask.
marola.BlackOil is an oil prepared once (matched to its laboratory
report) and evaluated at any pressures; marola.pvt_tables gives the
tables of `marola pvt-tables` as DataFrames and its include file.
"""

import inspect as _inspect
import os as _os

from . import _marola, _pandas
from ._black_oil import BlackOil, BlackOilFactors  # noqa: F401
from ._marola import RangeError  # noqa: F401
from ._pvt_tables import PvtTables, pvt_tables  # noqa: F401
from ._version import __version__  # noqa: F401

# The component constants of option 1's composition functions.
_marola._load_components(_os.path.join(_os.path.dirname(__file__), "gasprop"))

_OPTIONS = (
    _inspect.Parameter("units", _inspect.Parameter.KEYWORD_ONLY, default="field"),
    _inspect.Parameter("errors", _inspect.Parameter.KEYWORD_ONLY, default="raise"),
    _inspect.Parameter("threads", _inspect.Parameter.KEYWORD_ONLY, default=0),
    _inspect.Parameter("out", _inspect.Parameter.KEYWORD_ONLY, default=None),
)


def _public(name, arguments, results, option, defaults, result_type):
    # A Python function around the compiled one: it pickles by reference
    # (marola.<name>), so Dask and multiprocessing can send it to workers,
    # and inspect.signature and help() show its arguments.
    compiled = getattr(_marola, name)
    plain = _pandas.PLAIN

    def function(*args, **kwargs):
        # pandas objects, masked arrays (and NumPy scalars) by way of
        # _pandas; plain numbers, arrays and lists straight to the compiled
        # function.
        for a in args:
            if a.__class__ not in plain:
                return _pandas.call(compiled, name, arguments, results, args, kwargs)
        if kwargs:
            for a in kwargs.values():
                if a.__class__ not in plain:
                    return _pandas.call(compiled, name, arguments, results, args, kwargs)
        return compiled(*args, **kwargs)

    function.__name__ = function.__qualname__ = name
    function.__module__ = __name__
    function.__doc__ = compiled.__doc__
    empty = _inspect.Parameter.empty
    positional = _inspect.Parameter.POSITIONAL_OR_KEYWORD
    function.__signature__ = _inspect.Signature(
        [_inspect.Parameter(a, positional, default=defaults.get(a, empty)) for a in arguments] + list(_OPTIONS)
    )
    function.arguments = arguments
    function.results = results
    function.option = option
    if result_type is not None:
        # The named tuple of its results, also marola.<its name>.
        function.Result = result_type
        globals()[result_type.__name__] = result_type
    return function


for _name, _signature in _marola._signatures.items():  # noqa: B007
    globals()[_name] = _public(_name, *_signature)


def functions():
    """The module's functions, by menu option and then by name."""
    found = [globals()[n] for n in _marola._signatures]
    return sorted(found, key=lambda f: (f.option, f.__name__))


__all__ = ["BlackOil", "BlackOilFactors", "PvtTables", "RangeError", "functions", "pvt_tables"] + sorted(_marola._signatures)
del _name, _signature
