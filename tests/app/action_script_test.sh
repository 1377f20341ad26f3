#!/usr/bin/env bash
# Runs an action game's script in a fresh folder (its pictures are written there), then checks
# that each pair of pictures named after it differs: the views the script went through show
# different things.
#   action_script_test.sh ZORBEL SCRIPT FOLDER [A.png B.png]...
set -euo pipefail
zorbel=$1 script=$2 folder=$3
shift 3
rm -rf "$folder"
mkdir -p "$folder"
cd "$folder"
"$zorbel" --quiet --script "$script" --data-dir "$folder/data"
while [ $# -ge 2 ]; do
  for f in "$1" "$2"; do [ -s "$f" ] || { echo "no picture $f"; exit 1; }; done
  if cmp -s "$1" "$2"; then
    echo "$1 and $2 are the same picture"
    exit 1
  fi
  shift 2
done
