#!/usr/bin/env bash
# Builds the engine's libFuzzer target with clang++ and runs it for a bounded
# time: scripts/fuzz.sh [seconds] (default 60). Exits non-zero on any finding
# (crash, sanitizer report, leak, hang or memory blow-up); the input that
# found it is written to build-fuzz/findings/.
set -euo pipefail
cd "$(dirname "$0")/.."
dir=build-fuzz
seconds=${1:-60}

CXX=clang++ cmake -S . -B "$dir" -DBUILD_FUZZ=ON -DBUILD_TESTING=OFF -DBUILD_BENCH=OFF \
  -DBUILD_GUI=OFF >/dev/null
cmake --build "$dir" -j"$(nproc)" --target engine_fuzz

# New inputs go to a scratch folder; the seeds in fuzz/corpus stay as they are.
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
mkdir -p "$dir/findings"
"$dir/bin/engine_fuzz" "$work" fuzz/corpus -dict=fuzz/engine.dict \
  -max_total_time="$seconds" -timeout=25 -rss_limit_mb=2048 -max_len=4096 \
  -artifact_prefix="$dir/findings/" -print_final_stats=1
