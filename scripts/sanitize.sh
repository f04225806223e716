#!/usr/bin/env bash
# Builds every target with AddressSanitizer (leaks included) and
# UndefinedBehaviorSanitizer in build-sanitize/ and runs the whole suite:
# unit, screen and real-terminal tests. The first sanitizer report fails the
# test it happens in. The same as `cmake --workflow --preset sanitize`.
# MAROLA_WERROR=ON turns warnings into errors (CI sets it).
set -euo pipefail
here="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
"$here/scripts/setup.sh"
cd "$here"
echo "sanitize: building and testing in build-sanitize"
cmake --workflow --preset sanitize
