#!/usr/bin/env bash
# Installs the build into a fresh prefix, builds the small consumer project
# in consumer/ against the installed CMake package (find_package(marola),
# marola::marola) and runs it: its numbers and a refused input's
# diagnostic must come out as the library gives them, with no curses and
# no include path of the project's own.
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
cmake -S "$here/consumer" -B "$work/consumer" -DCMAKE_PREFIX_PATH="$work/prefix" >/dev/null
cmake --build "$work/consumer" >/dev/null
if ldd "$work/consumer/consumer" | grep -q curses; then
  echo "consumer test: the consumer links curses" >&2
  exit 1
fi
out="$("$work/consumer/consumer")"
echo "$out"
expected="version $(sed -nE 's/^project\(marola VERSION ([0-9.]+).*/\1/p' "$here/../../CMakeLists.txt")
rock compressibility 3.64682e-06
refused: porosity 30 % is outside 2 to 26 %"
if [ "$out" != "$expected" ]; then
  echo "consumer test: expected:" >&2
  echo "$expected" >&2
  exit 1
fi
