#!/usr/bin/env bash
# Builds the fuzz targets of fuzz/ with clang under the sanitizers (in
# build-fuzz/) and runs every one of them, side by side:
#   1. over its committed seed corpus, fuzz/corpus/<target>/ (a regression
#      run: each input once);
#   2. then on fresh inputs for MAROLA_FUZZ_SECONDS seconds (20 by default),
#      new inputs going to build-fuzz/fuzz-work/<target>/, never into the
#      committed corpus.
# Any crash, leak, hang (10 s for one input) or sanitizer report fails; the
# input that did it is kept as build-fuzz/fuzz-artifacts/<target>-crash-...
# and the target's log is printed. Arguments name targets (all by default).
set -euo pipefail
here="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
"$here/scripts/setup.sh" fuzz
build="${MAROLA_FUZZ_BUILD_DIR:-$here/build-fuzz}"
seconds="${MAROLA_FUZZ_SECONDS:-20}"

cd "$here"
echo "fuzz: building the fuzz targets in $build"
cmake --preset fuzz -B "$build" >/dev/null
cmake --build "$build" -j "$(nproc)"

if [ $# -gt 0 ]; then targets=("$@"); else mapfile -t targets < <(grep -v '^$' "$build/fuzz/targets.txt"); fi
logs="$build/fuzz-logs"
artifacts="$build/fuzz-artifacts"
mkdir -p "$logs" "$artifacts"
export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1"

run_target() {
  local t="$1" exe="$build/fuzz/fuzz_$1" corpus="$here/fuzz/corpus/$1" work="$build/fuzz-work/$1"
  local flags=(-timeout=10 -rss_limit_mb=2048 -max_len=4096 -artifact_prefix="$artifacts/$t-")
  if [ ! -x "$exe" ]; then echo "no fuzz target $t"; return 1; fi
  if ! compgen -G "$corpus/*" >/dev/null; then echo "no seed corpus in fuzz/corpus/$t"; return 1; fi
  echo "== $t: regression over $(ls "$corpus" | wc -l) committed inputs"
  "$exe" "${flags[@]}" "$corpus"/* || return 1
  echo "== $t: fuzzing for $seconds s"
  rm -rf "$work"
  mkdir -p "$work"
  "$exe" "${flags[@]}" -max_total_time="$seconds" -print_final_stats=1 "$work" "$corpus" || return 1
}

pids=()
for t in "${targets[@]}"; do
  run_target "$t" >"$logs/$t.log" 2>&1 &
  pids+=($!)
done
failed=()
for i in "${!targets[@]}"; do
  if wait "${pids[$i]}"; then
    echo "fuzz: ${targets[$i]}: $(grep -E '^#[0-9]+[[:space:]]+DONE' "$logs/${targets[$i]}.log" | tail -1)"
  else
    failed+=("${targets[$i]}")
  fi
done
for t in "${failed[@]}"; do
  echo "fuzz: $t FAILED; its log ($logs/$t.log) ends:" >&2
  tail -n 60 "$logs/$t.log" >&2
done
if [ ${#failed[@]} -gt 0 ]; then
  echo "fuzz: failing inputs are in $artifacts; add each, with its fix, to fuzz/corpus/<target>/" >&2
  exit 1
fi
echo "fuzz: every target survived its corpus and $seconds s of fresh inputs"
