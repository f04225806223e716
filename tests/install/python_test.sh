#!/usr/bin/env bash
# Installs the build into a fresh prefix and imports the installed Python
# module from the site-packages that the system Python names for that
# prefix, with nothing of the build on the path: the module must come from
# the prefix and compute.
#   python_test.sh <build-dir> <python>
set -euo pipefail
build="$1"
python="$2"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT

cmake --install "$build" --prefix "$work/prefix" >/dev/null
cd "$work"
env -u PYTHONPATH "$python" -s - "$work/prefix" <<'PY'
import site
import sys

prefix = sys.argv[1]
for d in site.getsitepackages([prefix]):
    site.addsitedir(d)
import marola
import marola.dask  # noqa: F401

assert marola.__file__.startswith(prefix + "/"), marola.__file__
assert marola._marola.__file__.startswith(prefix + "/"), marola._marola.__file__
assert marola.rock_compressibility(20) > 0
assert marola.__version__[0].isdigit(), marola.__version__
import os
for stub in ("__init__.pyi", "dask.pyi", "py.typed"):
    assert os.path.exists(os.path.join(os.path.dirname(marola.__file__), stub)), stub
assert round(marola.z_factor(1.5, 2.0), 5) == 0.82066
# The composition functions read the component file installed beside the module.
assert round(marola.composition_gas_gravity({"C1": 100}), 4) == 0.5539
print("python install test: marola imports from", marola.__file__)
PY
