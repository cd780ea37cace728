#!/usr/bin/env bash
# Sets everything up, builds, and runs all tests.
set -euo pipefail
cd "$(dirname "$0")"
scripts/setup.sh
scripts/build.sh build
scripts/test.sh build
