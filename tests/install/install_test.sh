#!/usr/bin/env bash
# Installs the built program into a fresh prefix and runs the installed
# marola in a real 80x25 terminal, from a folder without a gasprop of its
# own: it must reach the main menu and find its component file in the
# prefix's data directory.
#   install_test.sh <build-dir>
set -euo pipefail
build="$1"
work="$(mktemp -d)"
socket="marola-install-$$"
cleanup() { tmux -L "$socket" kill-server >/dev/null 2>&1 || true; rm -rf "$work"; }
trap cleanup EXIT

if ! command -v tmux >/dev/null 2>&1; then
  if [ -n "${CI:-}" ]; then echo "install test: tmux is missing" >&2; exit 1; fi
  echo "install test: tmux is not installed; skipped"; exit 77
fi

cmake --install "$build" --prefix "$work/prefix" >/dev/null
[ -x "$work/prefix/bin/marola" ] || { echo "install test: no bin/marola" >&2; exit 1; }
[ -f "$work/prefix/share/marola/gasprop" ] || { echo "install test: no share/marola/gasprop" >&2; exit 1; }
mkdir "$work/cwd"

tmux -L "$socket" -f /dev/null new-session -d -x 80 -y 25 -c "$work/cwd" \
  "env TERM=xterm $work/prefix/bin/marola; echo '[marola exited '\$?']'; sleep 30"

wait_for() {
  for _ in $(seq 1 100); do
    if tmux -L "$socket" capture-pane -p | grep -qF -- "$1"; then return 0; fi
    sleep 0.05
  done
  echo "install test: never saw: $1" >&2
  tmux -L "$socket" capture-pane -p >&2
  exit 1
}
keys() { tmux -L "$socket" send-keys "$@"; }

wait_for "Hit any key to continue"
keys q
wait_for " Select option"
keys 1
wait_for "select option & hit enter"
# Option 1 reads the component file: one component, methane.
keys 1 Enter
wait_for "Have you read data from the disk (y/n)?"
keys n
wait_for " Enter total number of components"
keys 1 Enter
wait_for " Enter name and mol % of component # 1"
keys "C1,100" Enter
wait_for "Return to Main menu"
if tmux -L "$socket" capture-pane -p | grep -q "not found"; then
  echo "install test: the installed program did not find gasprop" >&2
  tmux -L "$socket" capture-pane -p >&2
  exit 1
fi
echo "install test: the installed marola reached its menu and read its component file"
