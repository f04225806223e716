#!/usr/bin/env bash
# Makes sure this machine has what marola needs to build and test:
# a C++20 compiler, CMake, ncurses, GoogleTest, Google Benchmark and tmux,
# pybind11, NumPy, pytest, Dask distributed, pandas, matplotlib, pip, venv
# and setuptools for /usr/bin/python3, and OPM Flow (flow and convertECL),
# which the test of the pvt-tables command runs. With the argument "fuzz" also clang and its
# sanitizer and libFuzzer runtimes, for the fuzz targets (scripts/fuzz.sh). As root it
# installs what is missing from Debian's packages; otherwise it names the
# packages to install (OPM Flow's only as a note: the build does not need it,
# and that test is skipped without it outside CI).
set -euo pipefail

need=()
have_pkg() { dpkg-query -W -f='${Status}' "$1" 2>/dev/null | grep -q "install ok installed"; }
command -v g++ >/dev/null 2>&1 || need+=(g++)
command -v cmake >/dev/null 2>&1 || need+=(cmake)
command -v ninja >/dev/null 2>&1 || need+=(ninja-build)
command -v tmux >/dev/null 2>&1 || need+=(tmux)
# The Python module: pybind11 and NumPy for /usr/bin/python3, pytest for
# its suite, Dask's distributed with pandas for its cluster test and
# matplotlib for its example plot; pip, venv and setuptools for the
# package's install by pip (pyproject.toml); mypy for the test of its type
# stubs.
for pkg in libncurses-dev libgtest-dev libgmock-dev libbenchmark-dev \
    python3-dev pybind11-dev python3-numpy python3-pytest python3-distributed python3-pandas \
    python3-matplotlib python3-pip python3-venv python3-setuptools mypy; do
  have_pkg "$pkg" || need+=("$pkg")
done
if [ "${1:-}" = fuzz ]; then
  command -v clang++ >/dev/null 2>&1 || need+=(clang)
  have_pkg libclang-rt-14-dev || need+=(libclang-rt-14-dev)
fi

optional=()
command -v flow >/dev/null 2>&1 || optional+=(libopm-simulators-bin)
command -v convertECL >/dev/null 2>&1 || optional+=(libopm-common-bin)
command -v gnuplot >/dev/null 2>&1 || optional+=(gnuplot-nox)

if [ "$(id -u)" -ne 0 ] && [ ${#optional[@]} -ne 0 ]; then
  echo "setup: note: OPM Flow or gnuplot is missing; to run their tests: sudo apt-get install ${optional[*]}" >&2
fi
if [ "$(id -u)" -eq 0 ]; then need+=("${optional[@]}"); fi

[ ${#need[@]} -eq 0 ] && exit 0

if [ "$(id -u)" -eq 0 ] && command -v apt-get >/dev/null 2>&1; then
  echo "setup: installing ${need[*]}"
  export DEBIAN_FRONTEND=noninteractive
  apt-get update -qq
  apt-get install -y -qq "${need[@]}" >/dev/null
else
  echo "setup: missing packages: ${need[*]}" >&2
  echo "setup: install them with: sudo apt-get install ${need[*]}" >&2
  exit 1
fi
