#!/usr/bin/env bash
# Installs what building and running needs, builds Quelvo and Vantro, and starts
# Quelvo in the user's working folder, where Quelvo.ini and saved pictures live
# apart from the build folder: $QUELVO_HOME, by default
# ${XDG_DATA_HOME:-$HOME/.local/share}/quelvo. Quelvo starts ./Vantro from its
# current folder, so a link there points at the built program; anything else of
# that name stops the command before it starts Quelvo.
set -euo pipefail
home=${QUELVO_HOME:-${XDG_DATA_HOME:-$HOME/.local/share}/quelvo}
mkdir -p -- "$home"
home=$(CDPATH= cd -- "$home" && pwd)
CDPATH= cd -- "$(dirname -- "$0")"
source=$PWD
scripts/link-vantro.sh "$home" "$source/build/bin/Vantro"

scripts/setup.sh run
mkdir -p build
log=build/run-build.log
if ! scripts/build.sh --programs build >"$log" 2>&1; then
  cat "$log" >&2
  echo "The build failed (its output is above and in $log)." >&2
  exit 1
fi

echo "Starting Quelvo in $home"
cd -- "$home"
exec -- "$source/build/bin/Quelvo" "$@"
