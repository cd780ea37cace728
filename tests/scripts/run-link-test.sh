#!/usr/bin/env bash
# ./run.sh makes or renews only its own link Vantro in the working folder; for
# anything else of that name it stops before starting Quelvo, names the path
# and leaves the folder as it was. It does so whatever the user's shell
# exports, a relative QUELVO_HOME naming a folder under the current one. The
# run command runs in a copy of the project whose setup, build and Quelvo are
# stand-ins.
#   run-link-test.sh PROJECT_FOLDER
set -euo pipefail
project=$1
work=$(mktemp -d)
trap 'rm -rf -- "$work"' EXIT

clone=$work/clone
mkdir -p -- "$clone/scripts" "$clone/build/bin"
cp -- "$project/run.sh" "$clone/"
cp -- "$project/scripts/link-vantro.sh" "$clone/scripts/"
printf '#!/bin/sh\n' >"$clone/scripts/setup.sh"
printf '#!/bin/sh\n' >"$clone/scripts/build.sh"
printf '#!/bin/sh\npwd >"%s/started"\n' "$work" >"$clone/build/bin/Quelvo"
: >"$clone/build/bin/Vantro"
chmod +x -- "$clone/scripts/"*.sh "$clone/build/bin/"*

# Names, kinds, link targets and file contents under the working folder.
snapshot() {
  (CDPATH= cd -- "$1" && find . -printf '%p %y %l\n' | sort && find . -type f -exec cat {} +)
}

# what is in the working folder under the name Vantro | made by | whether Quelvo starts
cases=(
  "nothing|:|starts"
  "the link already made|ln -s '$clone/build/bin/Vantro' Vantro|starts"
  "another clone's link, its build gone|ln -s /gone/build/bin/Vantro Vantro|starts"
  "a file|echo mine >Vantro|refuses"
  "a folder|mkdir Vantro && echo mine >Vantro/notes|refuses"
  "an empty folder|mkdir Vantro|refuses"
  "a link to another file|echo mine >notes && ln -s notes Vantro|refuses"
  "a link to another program named Vantro|ln -s /usr/local/bin/Vantro Vantro|refuses"
  "a pipe|mkfifo Vantro|refuses"
)

# CDPATH names a decoy folder holding a home and a clone of the same names, so
# a cd that searches it lands there and prints the folder.
decoy=$work/decoy
mkdir -p -- "$decoy/home" "$decoy/clone"

# what the user's shell exports | QUELVO_HOME | how the run command is named,
# from the folder $work
environments=(
  "nothing|$work/home|$clone/run.sh"
  "what|$work/home|$clone/run.sh"
  "CDPATH|home|clone/run.sh"
)

failures=0
fail() {
  echo "FAIL ($1): $2"
  failures=$((failures + 1))
}
for environment in "${environments[@]}"; do
  IFS='|' read -r exported quelvo_home command <<<"$environment"
  exports=()
  case $exported in
    what) exports=("what=a stray value") ;;
    CDPATH) exports=("CDPATH=$decoy") ;;
  esac
  for case in "${cases[@]}"; do
    IFS='|' read -r what make outcome <<<"$case"
    name="$what; exported: $exported"
    home=$work/home
    rm -rf -- "$home" "$work/started"
    mkdir -- "$home"
    (CDPATH= cd -- "$home" && eval "$make")
    before=$(snapshot "$home")
    status=0
    (CDPATH= cd -- "$work" &&
      env "${exports[@]}" QUELVO_HOME="$quelvo_home" "$command" >"$work/out" 2>"$work/err" \
        </dev/null) || status=$?
    if [[ $outcome == starts ]]; then
      [[ $status -eq 0 ]] || fail "$name" "exit status $status: $(<"$work/err")"
      [[ $(<"$work/out") == "Starting Quelvo in $home" ]] ||
        fail "$name" "the output is not the working folder: $(<"$work/out")"
      [[ $(readlink -- "$home/Vantro") == "$clone/build/bin/Vantro" ]] ||
        fail "$name" "Vantro is not the link to the built program"
      [[ -f $work/started && $(<"$work/started") == "$home" ]] ||
        fail "$name" "Quelvo was not started in the working folder"
    else
      [[ $status -ne 0 ]] || fail "$name" "the command did not stop"
      grep -qF -- "$home/Vantro" "$work/err" || fail "$name" "the message does not name the path"
      [[ ! -e $work/started ]] || fail "$name" "Quelvo was started"
      [[ $(snapshot "$home") == "$before" ]] || fail "$name" "the working folder changed"
    fi
    [[ -z $(find "$decoy" -mindepth 2) ]] || fail "$name" "the decoy folder changed"
  done
done
if ((failures > 0)); then
  exit 1
fi
echo "all cases passed"
