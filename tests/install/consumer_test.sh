#!/usr/bin/env bash
# Installs the build into a fresh prefix, builds the small consumer project
# in consumer/ against the installed CMake package (find_package(marola),
# marola::marola) and runs it: a Z factor, a batch of them, a bubble point and refused
# inputs' diagnostics must come out as the correlations give them, with no
# curses and no include path of the project's own, and no installed header
# names the interactive program's working variables.
#   consumer_test.sh <build-dir>
set -euo pipefail
build="$1"
here="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT

cmake --install "$build" --prefix "$work/prefix" >/dev/null
[ -f "$work/prefix/include/marola/marola.hpp" ] || { echo "consumer test: no umbrella header" >&2; exit 1; }
if grep -rlE 'curses|session\.hpp|console/console\.hpp' "$work/prefix/include/marola"; then
  echo "consumer test: an installed header reaches the screens" >&2
  exit 1
fi
if grep -rlE 'WorkingVariables|working_variables' "$work/prefix/include/marola"; then
  echo "consumer test: an installed header names the interactive program's working variables" >&2
  exit 1
fi
cmake -S "$here/consumer" -B "$work/consumer" -DCMAKE_PREFIX_PATH="$work/prefix" >/dev/null
cmake --build "$work/consumer" >/dev/null
if ldd "$work/consumer/consumer" | grep -q curses; then
  echo "consumer test: the consumer links curses" >&2
  exit 1
fi
out="$("$work/consumer/consumer")"
echo "$out"
expected="version $(sed -nE 's/^project\(marola VERSION ([0-9.]+).*/\1/p' "$here/../../CMakeLists.txt")
Z at Tr 1.5, Pr 2: 0.82066
batch: 0.82066 1.64411, refused: reduced temperature 1 must be above 1.05 and at most 3
bubble point 2385.34 psia
refused: separator temperature 200 deg F is outside 76 to 150 deg F
refused: porosity 30 % is outside 2 to 26 %"
if [ "$out" != "$expected" ]; then
  echo "consumer test: expected:" >&2
  echo "$expected" >&2
  exit 1
fi
