#!/usr/bin/env bash
# Configures and builds one build folder:
#   scripts/build.sh DIR [cmake options...]   configures, then builds everything
#   scripts/build.sh --programs DIR           builds Quelvo and Vantro alone; configures
#                                             only a new folder, and then without
#                                             needing the test packages
# Both ways use the same compile options, so the run and the test command share
# one folder without rebuilding each other's work.
set -euo pipefail
cd "$(dirname "$0")/.."
if [ "${1:-}" = --programs ]; then
  dir=${2:-build}
  if [ ! -f "$dir/CMakeCache.txt" ]; then
    cmake -S . -B "$dir" -DREQUIRE_TEST_PACKAGES=OFF >/dev/null
  fi
  cmake --build "$dir" -j"$(nproc)" --target Quelvo Vantro
  exit
fi
dir=${1:-build}
shift || true
cmake -S . -B "$dir" -DREQUIRE_TEST_PACKAGES=ON "$@" >/dev/null
cmake --build "$dir" -j"$(nproc)"
