"""Writes marola's type stubs (__init__.pyi, dask.pyi and py.typed) from the
built module's own description of its functions: f.arguments, f.results,
the defaults of inspect.signature(f) and the named tuples of f.Result. The
build runs it after the module, so the stubs cannot drift from it.

    PYTHONPATH=build/python python3 make_stubs.py build/python/marola
"""

import inspect
import os
import sys

# The built module from PYTHONPATH, not the sources beside this script.
_here = os.path.dirname(os.path.abspath(__file__))
sys.path[:] = [p for p in sys.path if os.path.abspath(p or os.curdir) != _here]
import marola  # noqa: E402

HEADER = '''\
# marola's type stubs, written by python/make_stubs.py from the module's
# functions when it was built.
import os
from typing import Any, Callable, Literal, Mapping, NamedTuple, Protocol, overload

import numpy.typing as npt

__version__: str

# An argument: a number, or numbers that broadcast as NumPy's do (arrays,
# lists, pandas Series, masked arrays).
_Input = float | npt.ArrayLike
# mol % by component name: a dict of numbers or arrays, or a pandas
# DataFrame of one column a component.
_Composition = Mapping[str, _Input] | Any
_Units = Literal["field", "metric"]
_Errors = Literal["raise", "nan"]

class RangeError(ValueError):
    quantity: str
    value: float
    low: float
    high: float
    index: Any

def functions() -> list[Callable[..., Any]]: ...

'''

DASK = '''\
# marola.dask's type stubs, written by python/make_stubs.py.
from typing import Any, Callable

def map_partitions(function: Callable[..., Any], frame: Any, /, **arguments: Any) -> Any: ...
def map_blocks(function: Callable[..., Any], /, *values: Any, **arguments: Any) -> Any: ...
'''


def class_name(function):
    return "_" + "".join(part.capitalize() for part in function.__name__.split("_"))


def parameters(function, scalar):
    defaults = inspect.signature(function).parameters
    text = []
    for a in function.arguments:
        kind = "_Composition" if a == "mol_percent" else ("float" if scalar else "_Input")
        default = " = ..." if defaults[a].default is not inspect.Parameter.empty else ""
        text.append(f"{a}: {kind}{default}")
    out = "out: None = ..." if scalar else "out: Any = ..."
    return ", ".join(text) + f", *, units: _Units = ..., errors: _Errors = ..., threads: int = ..., {out}"


def stub(function):
    several = len(function.results) > 1
    lines = []
    if several:
        lines.append(f"class {function.Result.__name__}(NamedTuple):")
        lines += [f"    {r}: Any" for r in function.results]
        lines.append("")
    scalar_result = function.Result.__name__ if several else "float"
    any_result = function.Result.__name__ if several else "Any"
    composition = function.arguments[0] == "mol_percent"
    lines.append(f"class {class_name(function)}(Protocol):")
    lines.append("    arguments: tuple[str, ...]")
    lines.append("    results: tuple[str, ...]")
    lines.append("    option: int")
    if several:
        lines.append(f"    Result: type[{function.Result.__name__}]")
    if not composition:
        # Plain numbers give a float (a named tuple of floats).
        lines.append("    @overload")
        lines.append(f"    def __call__(self, {parameters(function, True)}) -> {scalar_result}: ...")
        lines.append("    @overload")
    lines.append(f"    def __call__(self, {parameters(function, False)}) -> {any_result}: ...")
    lines.append("")
    lines.append(f"{function.__name__}: {class_name(function)}")
    lines.append("")
    return "\n".join(lines)


def keywords(callable_, skip=()):
    # Keyword-only parameters from the signature: numbers, units a literal.
    text = []
    for name, p in inspect.signature(callable_).parameters.items():
        if name in skip:
            continue
        kind = "_Units" if name == "units" else ("float | None" if p.default is None else "float")
        default = "" if p.default is inspect.Parameter.empty else " = ..."
        text.append(f"{name}: {kind}{default}")
    return "*, " + ", ".join(text)


def black_oil_stub():
    fields = marola.BlackOilFactors.__annotations__
    lines = ["class BlackOilFactors(NamedTuple):"]
    lines += [f"    {name}: {t.__name__}" for name, t in fields.items()]
    lines += ["", "class BlackOil:"]
    lines.append(f"    def __init__(self, {keywords(marola.BlackOil.__init__, ('self',))}) -> None: ...")
    lines += ["    inputs: dict[str, Any]", "    units: str", "    bubble_point_pressure: float",
              "    initial_gas_oil_ratio: float", "    factors: BlackOilFactors"]
    options = "*, units: _Units = ..., errors: _Errors = ..., threads: int = ..., out: Any = ..."
    for name in marola._black_oil._PROPERTIES:
        lines.append("    @overload")
        lines.append(f"    def {name}(self, pressure: float, {options}) -> float: ...")
        lines.append("    @overload")
        lines.append(f"    def {name}(self, pressure: _Input, {options}) -> Any: ...")
    lines.append("    def table(self, pressures: _Input, *, errors: _Errors = ..., threads: int = ...) -> Any: ...")
    lines += ["", "class PvtTables:"]
    lines += ["    units: str", "    text: str", "    arguments: tuple[str, ...]"]
    lines += [f"    {k}: Any" for k in ("pvto", "pvdg", "pvtw", "rock", "density")]
    lines.append("    def to_include(self, path: str | os.PathLike[str]) -> None: ...")
    lines += ["", f"def pvt_tables({keywords(marola.pvt_tables)}) -> PvtTables: ...", ""]
    return "\n".join(lines) + "\n"


def main(folder):
    text = HEADER + black_oil_stub() + "\n".join(stub(f) for f in marola.functions())
    names = ["BlackOil", "BlackOilFactors", "PvtTables", "RangeError", "functions", "pvt_tables", "__version__"]
    names += [f.__name__ for f in marola.functions()]
    names += [f.Result.__name__ for f in marola.functions() if len(f.results) > 1]
    text += "\n__all__ = [" + ", ".join(f'"{n}"' for n in names if n != "__version__") + "]\n"
    for name, content in (("__init__.pyi", text), ("dask.pyi", DASK), ("py.typed", "")):
        with open(os.path.join(folder, name), "w", encoding="utf-8") as f:
            f.write(content)


if __name__ == "__main__":
    main(sys.argv[1])
