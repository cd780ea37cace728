#!/usr/bin/env bash
# Runs every test of one build folder with ctest, twice as many at a time as
# there are cores, so that a test that cannot stand a loaded machine fails here
# rather than now and then in CI:
#   scripts/test.sh [DIR] [--repeat N]   (N: run the whole suite up to N times,
#                                        stopping at the first failure)
set -euo pipefail
CDPATH= cd -- "$(dirname -- "$0")/.."
dir=build
if [[ $# -gt 0 && $1 != --* ]]; then
  dir=$1
  shift
fi
repeat=1
while [[ $# -gt 0 ]]; do
  case $1 in
    --repeat) repeat=${2:?--repeat needs a number}; shift 2 ;;
    *) echo "scripts/test.sh: unknown option $1" >&2; exit 2 ;;
  esac
done
export QT_QPA_PLATFORM=offscreen
ctest --test-dir "$dir" --output-on-failure -j"$(($(nproc) * 2))" --timeout 300 \
  --repeat until-fail:"$repeat"
