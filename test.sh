#!/usr/bin/env bash
# Installs everything the tests need, builds everything, and runs all tests.
set -euo pipefail
cd "$(dirname "$0")"
scripts/setup.sh test
scripts/build.sh build
scripts/test.sh build
