#!/usr/bin/env bash
# Opens zorbel's window on a virtual X server, waits for the script to say where the popup's
# button is, clicks it with a synthetic X event (xdotool, through the XTEST extension) and
# passes when the script saw the press and the popup closed.
#   window_click_test.sh ZORBEL SCRIPT DATA_DIR
set -euo pipefail
zorbel=$1 script=$2 data=$3
log=$(mktemp)
trap 'rm -f "$log"; [ -n "${xvfb:-}" ] && kill "$xvfb" 2>/dev/null || true' EXIT

# A free display number: the first without a lock file.
display=90
while [ -e "/tmp/.X${display}-lock" ]; do display=$((display + 1)); done
Xvfb ":$display" -screen 0 1280x1024x24 -nolisten tcp >/dev/null 2>&1 &
xvfb=$!
export DISPLAY=":$display"
for _ in $(seq 100); do xdpyinfo >/dev/null 2>&1 && break; sleep 0.05; done

"$zorbel" --window --screen 1024x768 --script "$script" --data-dir "$data" >"$log" 2>&1 &
app=$!

where=""
for _ in $(seq 300); do
  where=$(grep -o 'Script locate GenericPopupButton at [0-9-]* [0-9-]*' "$log" | head -n 1 || true)
  [ -n "$where" ] && break
  kill -0 "$app" 2>/dev/null || break
  sleep 0.05
done
if [ -z "$where" ]; then
  cat "$log"
  echo "the script never located the button" >&2
  exit 1
fi
read -r x y < <(echo "$where" | awk '{print $5, $6}')
window=$(xdotool search --sync --name '^zorbel$' | head -n 1)
height=$(xdotool getwindowgeometry "$window" | awk '/Geometry/ {split($2, s, "x"); print s[2]}')
# The script counts from the lower left, X from the upper left.
xdotool mousemove --window "$window" "$x" $((height - y)) click 1
status=0
wait "$app" || status=$?
grep -q "Script popup button 0 pressed" "$log" || { cat "$log"; echo "the app did not see the click" >&2; exit 1; }
exit "$status"
