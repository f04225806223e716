#!/usr/bin/env bash
# The Python package as a Python user installs it: in a fresh virtual
# environment over the system Python's packages, pip installs a copy of the
# source tree (its files as git knows them, build folders left out), builds
# a wheel of it and uninstalls it, with no package index. The installed
# package imports from the environment, computes, and tells the project's
# version (the top CMakeLists.txt's) as marola.__version__ and in its
# metadata; mypy checks scripts against its type stubs.
#   python_package_test.sh <source-dir> <python>
set -euo pipefail
source_dir="$1"
python="$2"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT

clone="$work/source"
mkdir "$clone"
if git -C "$source_dir" rev-parse --is-inside-work-tree >/dev/null 2>&1; then
  (cd "$source_dir" && git ls-files -z --cached --others --exclude-standard |
     while IFS= read -r -d '' f; do [ -f "$f" ] && printf '%s\0' "$f"; done |
     xargs -0 cp --parents -t "$clone")
else
  tar -C "$source_dir" --exclude='./build*' -cf - . | tar -C "$clone" -xf -
fi
version="$(sed -nE 's/^project\(marola VERSION ([0-9.]+).*/\1/p' "$source_dir/CMakeLists.txt")"
[ -n "$version" ] || { echo "no project version in CMakeLists.txt" >&2; exit 1; }

"$python" -m venv --system-site-packages "$work/env"
pip=("$work/env/bin/python" -m pip --disable-pip-version-check --no-input)
export PIP_NO_INDEX=1 CMAKE_BUILD_PARALLEL_LEVEL="${CMAKE_BUILD_PARALLEL_LEVEL:-4}"
unset PYTHONPATH

"${pip[@]}" install --no-build-isolation "$clone" >"$work/install.log" 2>&1 || { cat "$work/install.log" >&2; exit 1; }
"${pip[@]}" list --format=freeze | grep -x "marola==$version" >/dev/null
mkdir "$work/run" && cd "$work/run"
"$work/env/bin/python" - "$work/env" "$version" <<'PY'
import importlib.metadata
import sys

env, version = sys.argv[1], sys.argv[2]
import marola
import marola.dask  # noqa: F401

assert marola.__file__.startswith(env + "/"), marola.__file__
assert marola._marola.__file__.startswith(env + "/"), marola._marola.__file__
assert marola.__version__ == version, (marola.__version__, version)
assert importlib.metadata.version("marola") == version
assert round(marola.z_factor(1.5, 2.0), 5) == 0.82066
assert round(marola.composition_gas_gravity({"C1": 100}), 4) == 0.5539
PY
# mypy checks a script against the installed package (its stubs and
# py.typed), and refuses a wrong keyword.
printf 'import marola\nz: float = marola.z_factor(1.5, 2.0)\nprint(marola.pseudo_critical(0.7).corrected_critical_pressure)\n' >good.py
printf 'import marola\nmarola.gas_fvf(2000, 180, 670, 380, standard_presure=14.7)\n' >bad.py
"$work/env/bin/python" -m mypy --strict --cache-dir "$work/mypy-cache" good.py >/dev/null
if "$work/env/bin/python" -m mypy --cache-dir "$work/mypy-cache" bad.py >mypy.log; then
  echo "mypy accepted a call with a wrong keyword" >&2
  exit 1
fi
grep -q "_GasFvf" mypy.log || { cat mypy.log >&2; exit 1; }

"${pip[@]}" wheel --no-build-isolation --no-deps -w "$work/dist" "$clone" >"$work/wheel.log" 2>&1 || { cat "$work/wheel.log" >&2; exit 1; }
"$work/env/bin/python" - "$work/dist" "$version" <<'PY'
import glob
import sys
import zipfile

dist, version = sys.argv[1], sys.argv[2]
wheels = glob.glob(f"{dist}/marola-{version}-*.whl")
assert len(wheels) == 1, wheels
names = zipfile.ZipFile(wheels[0]).namelist()
for wanted in ("marola/__init__.py", "marola/dask.py", "marola/_version.py", "marola/gasprop",
               "marola/__init__.pyi", "marola/dask.pyi", "marola/py.typed",
               f"marola-{version}.dist-info/METADATA"):
    assert wanted in names, (wanted, names)
assert any(n.startswith("marola/_marola.") and n.endswith(".so") for n in names), names
PY

"${pip[@]}" uninstall -y marola >/dev/null
if "$work/env/bin/python" -c "import marola" 2>/dev/null; then
  echo "marola still imports after pip uninstall" >&2
  exit 1
fi
if "${pip[@]}" show marola >/dev/null 2>&1; then
  echo "pip still shows marola after pip uninstall" >&2
  exit 1
fi
echo "python package test: pip installed, built a wheel of and uninstalled marola $version"
