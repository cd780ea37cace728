#!/usr/bin/env bash
# Installs the Debian packages one command needs, only those missing:
#   scripts/setup.sh run    building and running Quelvo and Vantro
#   scripts/setup.sh test   that, and the test and bench libraries, clang with its
#                           sanitizer runtime (fuzzing, CI) and the X tools the
#                           desktop tests start (Xvfb, openbox, xdotool, xwd, convert)
set -euo pipefail

run_packages=(cmake g++ make qt6-base-dev libgl-dev libx11-dev libxcb1-dev fonts-liberation2)
test_packages=(libgtest-dev libgmock-dev libbenchmark-dev clang libclang-rt-14-dev
               xvfb openbox xdotool x11-apps imagemagick)

case ${1:-test} in
  run) packages=("${run_packages[@]}") ;;
  test) packages=("${run_packages[@]}" "${test_packages[@]}") ;;
  *) echo "usage: scripts/setup.sh run|test" >&2; exit 2 ;;
esac

# One dpkg-query for all of them: the run command passes here on every start.
installed=$(dpkg-query -W -f='${Package} ${Status}\n' "${packages[@]}" 2>/dev/null |
            awk '/install ok installed$/ { print $1 }' || true)
missing=()
for p in "${packages[@]}"; do
  grep -qxF "$p" <<<"$installed" || missing+=("$p")
done
[ ${#missing[@]} -eq 0 ] && exit 0

echo "Installing: ${missing[*]}"
sudo=""
[ "$(id -u)" -eq 0 ] || sudo="sudo"
export DEBIAN_FRONTEND=noninteractive
$sudo apt-get update -qq
$sudo apt-get install -y -qq --no-install-recommends "${missing[@]}"
