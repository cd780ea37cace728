#!/usr/bin/env bash
# Measures Quelvo's and Vantro's start-up beside a bare Qt 6 window, in the same
# runs: the time from launch to the first painting of the first window and the
# resident memory half a second later, on an X server (Xvfb) with no window
# manager, with openbox, and with a window manager that never answers a frame
# request; it prints medians, ratios to the bare window and the delay the
# silent window manager adds. Not a test: it prints figures.
#   scripts/measure-startup.sh [BUILD_DIR] [RUNS]
set -euo pipefail
CDPATH= cd -- "$(dirname -- "$0")/.."
build=${1:-build}
runs=${2:-10}
cmake --build "$build" --target startup_bench >/dev/null
exec -- "$build/bin/startup_bench" "$runs"
