"""The type stubs written from the module at build time: Debian's mypy
accepts a script that uses the module as documented and refuses calls
with a wrong keyword, a wrong option value or a misused result."""

import os
import subprocess
import sys
import textwrap

import marola

PACKAGE = os.path.dirname(marola.__file__)

GOOD = """
import numpy as np

import marola

z: float = marola.z_factor(1.5, 2.0)
zs = marola.z_factor(tr=np.array([1.5, 1.2]), pr=2.0, threads=2, errors="nan", units="field")
tc, pc, tc_corrected, pc_corrected = marola.pseudo_critical(0.7, co2=0.1)
criticals: marola.PseudoCritical = marola.pseudo_critical(0.7)
print(criticals.corrected_critical_pressure + 1.0, marola.pseudo_critical.Result)
names: tuple[str, ...] = marola.z_factor.arguments + marola.z_factor.results
option: int = marola.gas_fvf.option
version: str = marola.__version__
gravity = marola.composition_gas_gravity({"C1": 100.0, "C2": np.array([0.0, 5.0])})
marola.z_factor([1.5, 1.2], 2.0, out=np.empty(2))
bo = marola.oil_fvf(3000, 180, 0.75, 35, 100, 80, bubble_point_pressure=2385.3, initial_gas_oil_ratio=500)
try:
    marola.rock_compressibility(30)
except marola.RangeError as e:
    low: float = e.low
for f in marola.functions():
    print(f.__name__)
oil = marola.BlackOil(gas_gravity=0.75, oil_gravity=35, separator_pressure=100, separator_temperature=80,
                      temperature=180, bubble_point_pressure=2500, initial_gas_oil_ratio=550, units="field")
rs: float = oil.solution_gas_oil_ratio(3000.0)
bos = oil.oil_fvf(np.array([1000.0, 2000.0]), errors="nan", threads=2)
k: float = oil.factors.gas_oil_ratio
pb: float = oil.bubble_point_pressure
frame = oil.table([1000.0, 2000.0])
tables: marola.PvtTables = marola.pvt_tables(
    gas_gravity=0.75, oil_gravity=35, separator_pressure=100, separator_temperature=80, temperature=180,
    bubble_point_pressure=2500, salt=30000, porosity=20, pressure_min=200, pressure_max=5000, rows=10)
tables.to_include("tables.inc")
text: str = tables.text
"""

BAD = {
    "marola.z_factor(1.5, pressure=2.0)": 'No overload variant of "__call__" of "_ZFactor"',
    "marola.z_factor(1.5, 2.0, units='imperial')": 'No overload variant of "__call__" of "_ZFactor"',
    "marola.composition_gas_gravity({'C1': 100}, temperature=60)": 'Unexpected keyword argument "temperature"',
    "marola.no_such_function(1.5)": 'Module has no attribute "no_such_function"',
    "text: str = marola.z_factor(1.5, 2.0)": "Incompatible types in assignment",
    "marola.pseudo_critical(0.7).pseudo_critical_temprature": 'has no attribute "pseudo_critical_temprature"',
    "marola.BlackOil(gas_gravity=0.75, bubble_point=2500)": 'Unexpected keyword argument "bubble_point"',
    "marola.pvt_tables(gas_gravity=0.75, units='imperial')": 'Argument "units" to "pvt_tables" has incompatible type',
    "text: str = marola.BlackOil(gas_gravity=0.75).oil_fvf(1.0)": "Incompatible types in assignment",
}


def mypy(folder, source):
    path = os.path.join(folder, "script.py")
    with open(path, "w", encoding="utf-8") as f:
        f.write(textwrap.dedent(source))
    env = dict(os.environ, MYPYPATH=os.path.dirname(PACKAGE))
    return subprocess.run(
        [sys.executable, "-m", "mypy", "--strict", "--no-error-summary", "--cache-dir", os.path.join(folder, "cache"),
         path],
        env=env, capture_output=True, text=True, cwd=folder,
    )


def test_the_stubs_are_beside_the_module():
    for name in ("__init__.pyi", "dask.pyi", "py.typed"):
        assert os.path.exists(os.path.join(PACKAGE, name)), name
    stubs = open(os.path.join(PACKAGE, "__init__.pyi"), encoding="utf-8").read()
    for f in marola.functions():
        assert f"{f.__name__}: _" in stubs


def test_mypy_accepts_the_documented_uses(tmp_path):
    result = mypy(str(tmp_path), GOOD)
    assert result.returncode == 0, result.stdout + result.stderr


def test_mypy_refuses_a_wrong_keyword_and_the_like(tmp_path):
    for line, words in BAD.items():
        result = mypy(str(tmp_path), "import marola\n" + line + "\n")
        assert result.returncode == 1 and words in result.stdout, (line, result.stdout + result.stderr)
