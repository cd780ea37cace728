#!/usr/bin/env bash
# Installs everything the tests need, builds everything, and runs all tests:
# ./test.sh [--repeat N] repeats the whole suite up to N times to find a test
# that fails now and then.
set -euo pipefail
CDPATH= cd -- "$(dirname -- "$0")"
scripts/setup.sh test
scripts/build.sh build
scripts/test.sh build "$@"
