#!/usr/bin/env bash
# Runs every test of one build folder with ctest: scripts/test.sh DIR
set -euo pipefail
cd "$(dirname "$0")/.."
dir=${1:-build}
export QT_QPA_PLATFORM=offscreen
ctest --test-dir "$dir" --output-on-failure -j"$(nproc)" --timeout 300
