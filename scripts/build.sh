#!/usr/bin/env bash
# Configures and builds one build folder with Ninja:
#   scripts/build.sh DIR [cmake options...]   configures, then builds everything
#   scripts/build.sh --programs DIR           builds Quelvo and Vantro alone; configures
#                                             only a new folder, and then without
#                                             needing the test packages
# Both ways use the same compile options, so the run and the test command share
# one folder without rebuilding each other's work. With
# CMAKE_COMPILE_WARNING_AS_ERROR=ON in the environment (CI sets it) a compiler
# warning stops the build.
set -euo pipefail
CDPATH= cd -- "$(dirname -- "$0")/.."

# CMake cannot switch a folder's generator: one configured with another (Make,
# before Ninja) is configured anew, its old build files left unused.
forget_other_generator() {
  local cache=$1/CMakeCache.txt
  if [[ -f $cache ]] && ! grep -qx -- 'CMAKE_GENERATOR:INTERNAL=Ninja' "$cache"; then
    rm -rf -- "$cache" "$1/CMakeFiles"
  fi
}

configure() {
  local dir=$1
  shift
  forget_other_generator "$dir"
  cmake -S . -B "$dir" -G Ninja \
    -DCMAKE_COMPILE_WARNING_AS_ERROR="${CMAKE_COMPILE_WARNING_AS_ERROR:-OFF}" "$@" >/dev/null
}

if [[ ${1:-} == --programs ]]; then
  dir=${2:-build}
  forget_other_generator "$dir"
  [[ -f $dir/CMakeCache.txt ]] || configure "$dir" -DREQUIRE_TEST_PACKAGES=OFF
  cmake --build "$dir" --target Quelvo Vantro
  exit
fi
dir=${1:-build}
shift || true
configure "$dir" -DREQUIRE_TEST_PACKAGES=ON "$@"
cmake --build "$dir"
