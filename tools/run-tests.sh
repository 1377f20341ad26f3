#!/usr/bin/env bash
# Builds every target of a preset (default: "default") and runs all tests with ctest.
set -euo pipefail
cd "$(dirname "$0")/.."
preset="${1:-default}"
tools/deps.sh
# The loopback object store of the download tests (s3rver, pinned by tools/npm/package-lock.json).
(cd tools/npm && npm ci --no-audit --no-fund --silent)
cmake --preset "$preset" >/dev/null
cmake --build --preset "$preset" -j "$(nproc)"
ctest --preset "$preset" -j "$(nproc)"
