#!/usr/bin/env bash
# A headless run to the main menu does not load the window and sound library (SDL2, and with it
# X11, Wayland, PulseAudio, ALSA): it is opened when a window or a sound device is first asked
# for. (libcurl is opened at its first call too, but the start-up check of the address settings
# parses them with curl's URL functions, so a start loads it.)
#   headless_libraries_test.sh ZORBEL DATA_DIR
set -euo pipefail
zorbel=$1 data=$2
log=$(mktemp)
trap 'rm -f "$log"' EXIT
LD_DEBUG=files "$zorbel" --frames 240 --quiet --data-dir "$data" >/dev/null 2>"$log"
loaded=$(grep -oE 'file=(libSDL2|libX11|libwayland-client|libpulse|libasound|libdecor)[^ ]*' "$log" | sort -u || true)
if [ -n "$loaded" ]; then
  echo "a headless run loaded: $loaded"
  exit 1
fi
grep -q 'file=libc.so' "$log" || { echo "the loader's trace is missing"; exit 1; }
