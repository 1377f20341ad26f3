#!/usr/bin/env bash
# Builds every target of a preset (default: "default") and runs all tests with ctest.
set -euo pipefail
cd "$(dirname "$0")/.."
preset="${1:-default}"
tools/deps.sh
# The loopback object store of the download tests (s3rver, pinned by tools/npm/package-lock.json).
(cd tools/npm && npm ci --no-audit --no-fund --silent)
repeat=()
if [ "$preset" = sanitize ]; then
  export LSAN_OPTIONS="suppressions=$PWD/tools/lsan.supp:print_suppressions=0"
  # LeakSanitizer's own tracer now and then dies scanning a process that used the software GL
  # driver ("Tracer caught signal 11" after every test passed). A test that fails is run once
  # more; one that fails twice still fails the run.
  repeat=(--repeat until-pass:2)
fi
cmake --preset "$preset" >/dev/null
cmake --build --preset "$preset" -j "$(nproc)"
ctest --preset "$preset" -j "$(nproc)" "${repeat[@]}"
