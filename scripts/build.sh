#!/usr/bin/env bash
# Configures and builds marola in build/ (set-up first on a fresh machine).
# MAROLA_WERROR=ON turns warnings into errors (CI sets it). Extra arguments
# are build targets (all of them when none is given).
set -euo pipefail
here="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
"$here/scripts/setup.sh"
build="${MAROLA_BUILD_DIR:-$here/build}"
generator=()
if [ ! -f "$build/CMakeCache.txt" ] && command -v ninja >/dev/null 2>&1; then generator=(-G Ninja); fi
echo "build: configuring in $build"
cmake -S "$here" -B "$build" "${generator[@]}" -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DMAROLA_WERROR="${MAROLA_WERROR:-OFF}" >/dev/null
targets=()
for t in "$@"; do targets+=(--target "$t"); done
echo "build: compiling ${*:-every target}"
cmake --build "$build" -j "$(nproc)" "${targets[@]}"
