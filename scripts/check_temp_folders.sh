#!/usr/bin/env bash
# Refuses a test that names the shared temporary folder itself. Every test
# works in a folder of its own (tests/support/temp_folder.hpp, mktemp -d in
# a script, tempfile.mkdtemp in Python), so that two test suites run at
# once, from two build folders, never write the same file.
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"

status=0
while IFS=: read -r file line text; do
  case "${file#"$root"/}" in
    tests/support/temp_folder.cpp) continue ;;  # the one place that makes such folders
  esac
  echo "temp folders: ${file#"$root"/}:$line: names the shared temporary folder: $(sed -E 's/^[[:space:]]+//' <<<"$text")" >&2
  status=1
done < <(grep -nHE 'TempDir\(\)|temp_directory_path|getenv\("TMPDIR"\)|gettempdir|"/tmp|[[:space:]=]/tmp/' -r "$root/tests" \
           --include='*.cpp' --include='*.hpp' --include='*.sh' --include='*.py' || true)
[ "$status" -eq 0 ] && echo "temp folders: every test makes a folder of its own"
exit "$status"
