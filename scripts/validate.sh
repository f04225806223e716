#!/usr/bin/env bash
# Measures the program's Z factor (and water properties, once the program
# has them) on the reference tables of data/validation/ and writes
# docs/validation.md, its figures (docs/validation_figures.csv, read by the
# guard test), the plot data and the chart docs/validation_z.png, and the
# headline paragraph of README.md. Needs gnuplot: as root it installs
# Debian's gnuplot-nox when missing, as another user it names the package.
set -euo pipefail
here="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
build="${MAROLA_BUILD_DIR:-$here/build}"

if ! command -v gnuplot >/dev/null 2>&1; then
  if [ "$(id -u)" -eq 0 ] && command -v apt-get >/dev/null 2>&1; then
    echo "validate: installing gnuplot-nox"
    export DEBIAN_FRONTEND=noninteractive
    apt-get update -qq
    apt-get install -y -qq gnuplot-nox >/dev/null
  else
    echo "validate: gnuplot is missing; install it with: sudo apt-get install gnuplot-nox" >&2
    exit 1
  fi
fi

"$here/scripts/build.sh" validate >/dev/null

# The code the figures come from; marked when the measured sources differ
# from that commit.
commit="$(git -C "$here" rev-parse --short HEAD)"
if [ -n "$(git -C "$here" status --porcelain -- src tools data CMakeLists.txt cmake)" ]; then
  commit="$commit with uncommitted changes"
fi

mkdir -p "$here/docs"
"$build/tools/validate" "$here/data/validation" "$here/docs" "$commit" "$here/README.md"
gnuplot -c "$here/tools/validate_z.gp" "$here/docs/validation_z.dat" "$here/docs/validation_z.png"
echo "validate: wrote docs/validation.md, docs/validation_figures.csv, docs/validation_z.dat, docs/validation_z.png"
