#!/usr/bin/env bash
# Sets everything up, builds, and starts Quelvo in build/bin (where Quelvo.ini
# and Vantro live).
set -euo pipefail
cd "$(dirname "$0")"
scripts/setup.sh
scripts/build.sh build
if [ ! -x build/bin/Quelvo ]; then
  echo "Quelvo is not built yet." >&2
  exit 1
fi
cd build/bin
exec ./Quelvo "$@"
