#!/usr/bin/env bash
# Measures a program's start-up on the offscreen platform: the time from launch
# to the first painting of its first window (Qt's painting log marks it) and the
# resident memory half a second later. Not a test: it prints figures.
#   scripts/measure-startup.sh [BUILD_DIR] [RUNS] [PROGRAM]   (PROGRAM: Quelvo or Vantro)
set -euo pipefail
cd "$(dirname "$0")/.."
build=${1:-build}
runs=${2:-10}
program=$(realpath "$build/bin/${3:-Quelvo}")
folder=$(mktemp -d)
trap 'rm -rf "$folder"' EXIT

times=()
memories=()
for ((run = 1; run <= runs; run++)); do
    start=$(date +%s%N)
    coproc STARTED {
        cd "$folder"
        QT_QPA_PLATFORM=offscreen QT_LOGGING_RULES="qt.widgets.painting=true" \
            exec "$program" 2>&1
    }
    pid=$STARTED_PID
    while IFS= read -r line <&"${STARTED[0]}"; do
        [[ $line == *"Painting and flushing"* ]] && break
    done
    shown=$(date +%s%N)
    sleep 0.5
    memories+=("$(awk '/^VmRSS/ { print $2 }' "/proc/$pid/status")")
    kill "$pid"
    wait "$pid" 2>/dev/null || true
    times+=($(((shown - start) / 1000000)))
done

median() { printf '%s\n' "$@" | sort -n | awk '{ v[NR] = $1 } END { print v[int((NR + 1) / 2)] }'; }
largest() { printf '%s\n' "$@" | sort -n | tail -1; }
echo "$(basename "$program"), runs: $runs"
echo "first window painted after: median $(median "${times[@]}") ms, at most $(largest "${times[@]}") ms"
echo "resident memory: median $(($(median "${memories[@]}") / 1024)) MiB," \
     "at most $(($(largest "${memories[@]}") / 1024)) MiB"
