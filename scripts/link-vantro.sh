#!/usr/bin/env bash
# Makes or renews the link Vantro in Quelvo's working folder, which Quelvo
# starts as ./Vantro: scripts/link-vantro.sh FOLDER PROGRAM, PROGRAM being the
# built Vantro's absolute path. Only a link to a built Vantro (this clone's or
# another's, there or gone) is ever replaced: when FOLDER/Vantro is anything
# else, it says so, touches nothing and fails.
set -euo pipefail
link=$1/Vantro
program=$2
what=

if [[ -L $link ]]; then
  target=$(readlink -- "$link")
  [[ $target == /*/build/bin/Vantro ]] || what="a link to $target"
elif [[ -d $link ]]; then
  what="a folder"
elif [[ -f $link ]]; then
  what="a file"
elif [[ -e $link ]]; then
  what="neither a file nor a folder"
fi
if [[ -n $what ]]; then
  cat >&2 <<MESSAGE
$link is $what, not the link to the built Vantro that ./run.sh keeps there,
so Quelvo was not started. Move or rename $link and start ./run.sh again, or
start Quelvo in another working folder: QUELVO_HOME=FOLDER ./run.sh
MESSAGE
  exit 1
fi
ln -sfn -- "$program" "$link"
