#!/usr/bin/env bash
# Builds the app in the default preset and runs it; arguments go to zorbel.
set -euo pipefail
cd "$(dirname "$0")/.."
tools/deps.sh
cmake --preset default >/dev/null
cmake --build --preset default --target zorbel
exec build/default/app/zorbel "$@"
