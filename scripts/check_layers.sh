#!/usr/bin/env bash
# Refuses an include that runs back up a layer. Each folder of src/ (and its
# mirror in tests/) may include only its own folder and those below it:
#   console <- input <- gas <- oil;  water on input;  multiphase on gas, oil
#   and water;  tables on those;  shell on top.
# A test may also include the shell, to drive its screens from the menu.
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"

allowed() {
  case "$1" in
    console) echo "console" ;;
    input) echo "console input" ;;
    gas) echo "console input gas" ;;
    oil) echo "console input gas oil" ;;
    water) echo "console input water" ;;
    multiphase) echo "console input gas oil water multiphase" ;;
    tables) echo "console input gas oil water multiphase tables" ;;
    shell) echo "console input gas oil water multiphase tables shell" ;;
  esac
}

status=0
for layer in console input gas oil water multiphase tables shell; do
  for dir in "$root/src/$layer" "$root/tests/$layer"; do
    [ -d "$dir" ] || continue
    ok=" $(allowed "$layer") "
    [ "$dir" = "$root/tests/$layer" ] && ok="$ok shell "
    while IFS=: read -r file line text; do
      target="$(sed -E 's/^[[:space:]]*#[[:space:]]*include[[:space:]]*"([a-z_]+)\/.*/\1/' <<<"$text")"
      [ -n "$(allowed "$target")" ] || continue  # not a layer folder (support/, tools)
      case "$ok" in
        *" $target "*) ;;
        *)
          echo "layering: ${file#"$root"/}:$line: $layer includes $target: $text" >&2
          status=1
          ;;
      esac
    done < <(grep -nHE '^[[:space:]]*#[[:space:]]*include[[:space:]]*"[a-z_]+/' -r "$dir" --include='*.hpp' --include='*.cpp' || true)
  done
done
[ "$status" -eq 0 ] && echo "layering: every include stays in its layer or below"
exit "$status"
