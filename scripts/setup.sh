#!/usr/bin/env bash
# Installs the Debian packages one command needs, only those missing:
#   scripts/setup.sh run    building and running Quelvo and Vantro
#   scripts/setup.sh test   that, and the test and bench libraries, clang with its
#                           sanitizer and libFuzzer runtime (fuzzing, CI) and the X
#                           server and the window managers the desktop tests start
# Once all are found, a note in build/ spares the next call the package query
# until the package database or this list changes.
set -euo pipefail
CDPATH= cd -- "$(dirname -- "$0")/.."

run_packages=(cmake ninja-build g++ qt6-base-dev libgl-dev libxcb1-dev fonts-liberation2)
# libclang-rt-dev follows the default clang's version, as clang does.
test_packages=(libgtest-dev libgmock-dev libbenchmark-dev clang libclang-rt-dev xvfb openbox fluxbox
               twm)

kind=${1:-test}
case $kind in
  run) packages=("${run_packages[@]}") ;;
  test) packages=("${run_packages[@]}" "${test_packages[@]}") ;;
  *) echo "usage: scripts/setup.sh run|test" >&2; exit 2 ;;
esac

note=build/setup-$kind.done
database=/var/lib/dpkg/status
if [[ -f $note && $note -nt $database && $(<"$note") == "${packages[*]}" ]]; then
  exit 0
fi

# One dpkg-query for all of them.
installed=$(dpkg-query -W -f='${Package} ${Status}\n' "${packages[@]}" 2>/dev/null |
            awk '/install ok installed$/ { print $1 }' || true)
missing=()
for p in "${packages[@]}"; do
  grep -qxF "$p" <<<"$installed" || missing+=("$p")
done

if [ ${#missing[@]} -gt 0 ]; then
  echo "Installing: ${missing[*]}"
  sudo=""
  [ "$(id -u)" -eq 0 ] || sudo="sudo"
  export DEBIAN_FRONTEND=noninteractive
  $sudo apt-get update -qq
  $sudo apt-get install -y -qq --no-install-recommends "${missing[@]}"
fi
mkdir -p build
echo "${packages[*]}" >"$note"
