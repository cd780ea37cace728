#!/usr/bin/env bash
# Builds the libFuzzer targets with clang++ and runs each for its share of a
# bounded time: scripts/fuzz.sh [seconds] (default 120, split evenly). Exits
# non-zero on any finding (crash, sanitizer report, leak, hang or memory
# blow-up); the input that found it is written to build-fuzz/findings/.
set -euo pipefail
CDPATH= cd -- "$(dirname -- "$0")/.."
dir=build-fuzz
seconds=${1:-120}

# target, seed corpus, dictionary, longest input
targets=(
  "engine_fuzz fuzz/corpus fuzz/engine.dict 4096"
  "settings_fuzz fuzz/settings_corpus fuzz/settings.dict 16384"
)
# At least a second each: libFuzzer takes a total time of 0 as no limit.
share=$((seconds / ${#targets[@]}))
((share > 0)) || share=1

CXX=clang++ scripts/build.sh "$dir" -DBUILD_FUZZ=ON -DBUILD_TESTING=OFF -DBUILD_BENCH=OFF \
  -DBUILD_GUI=OFF

mkdir -p "$dir/findings"
for entry in "${targets[@]}"; do
  read -r target corpus dict length <<<"$entry"
  echo "== $target: $share s =="
  # New inputs go to a scratch folder; the seeds stay as they are.
  work=$(mktemp -d)
  "$dir/bin/$target" "$work" "$corpus" -dict="$dict" \
    -max_total_time="$share" -timeout=25 -rss_limit_mb=2048 -max_len="$length" \
    -artifact_prefix="$dir/findings/$target-" -print_final_stats=1 || { rm -rf -- "$work"; exit 1; }
  rm -rf -- "$work"
done
