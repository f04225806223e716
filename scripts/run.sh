#!/usr/bin/env bash
# Builds marola and starts it in this terminal.
set -euo pipefail
here="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
"$here/scripts/build.sh" >/dev/null
exec "${MAROLA_BUILD_DIR:-$here/build}/marola"
