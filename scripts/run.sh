#!/usr/bin/env bash
# Builds marola (the program and its component property file only) and
# starts it in this terminal. Arguments go to marola (e.g. --help).
set -euo pipefail
here="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
echo "run: building marola (the first build takes a little while)"
"$here/scripts/build.sh" marola marola_gasprop
echo "run: starting marola"
exec "${MAROLA_BUILD_DIR:-$here/build}/marola" "$@"
