#!/usr/bin/env bash
# The example deck of examples/black_oil as README.md tells it: the
# command of its "An example deck" paragraph writes the tables beside a copy
# of the deck, and OPM Flow runs the deck on them without an error.
#   example_deck_test.sh <marola> <source-dir>
set -euo pipefail
marola="$1"
source="$2"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT

if ! command -v flow >/dev/null 2>&1; then
  if [ -n "${CI:-}" ]; then echo "example deck: OPM Flow (flow) is missing" >&2; exit 1; fi
  echo "example deck: OPM Flow is not installed; skipped"; exit 77
fi

# The first code block after the paragraph's heading: the table command
# (its lines joined at the backslashes), then the flow command.
block="$(awk '/^### An example deck/ { inside = 1 } inside && /^```/ { if (open) exit; open = 1; next } open' \
  "$source/README.md")"
tables="$(printf '%s\n' "$block" | sed -e ':a' -e '/\\$/N; s/\\\n//; ta' | grep 'pvt-tables')"
run="$(printf '%s\n' "$block" | grep '^flow ')"
[ -n "$tables" ] && [ -n "$run" ] || { echo "example deck: README.md has no commands to run" >&2; exit 1; }

mkdir -p "$work/examples/black_oil"
cp "$source/examples/black_oil/BLACK_OIL.DATA" "$work/examples/black_oil/"
cd "$work"
eval "${tables/build\/marola/\"$marola\"}"
eval "$run" >flow.log 2>&1 || { echo "example deck: flow failed" >&2; tail -40 flow.log >&2; exit 1; }
prt="$(find "$work" -name BLACK_OIL.PRT | head -1)"
grep -q "Errors  *0" "$prt" || { echo "example deck: flow reported errors" >&2; grep -A3 -i error "$prt" >&2; exit 1; }
echo "example deck: the tables were written and OPM Flow ran the deck"
