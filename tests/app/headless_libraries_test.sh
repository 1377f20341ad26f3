#!/usr/bin/env bash
# A headless run to the main menu loads neither the window and sound library (SDL2, and with it
# X11, Wayland, PulseAudio, ALSA), opened when a window or a sound device is first asked for, nor
# libcurl (and Kerberos, LDAP, SSH under it), opened when the first request is sent: the address
# settings are checked by our own parser; nor libdbus (and systemd's library under it), opened when
# a session bus is first connected to.
#   headless_libraries_test.sh ZORBEL DATA_DIR
set -euo pipefail
zorbel=$1 data=$2
log=$(mktemp)
trap 'rm -f "$log"' EXIT
LD_DEBUG=files "$zorbel" --frames 240 --quiet --data-dir "$data" >/dev/null 2>"$log"
loaded=$(grep -oE 'file=(libSDL2|libX11|libwayland-client|libpulse|libasound|libdecor|libcurl|libdbus-1)[^ ]*' "$log" | sort -u || true)
if [ -n "$loaded" ]; then
  echo "a headless run loaded: $loaded"
  exit 1
fi
grep -q 'file=libc.so' "$log" || { echo "the loader's trace is missing"; exit 1; }
