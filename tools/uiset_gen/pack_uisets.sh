#!/bin/sh
# Packs every folder of data/UISets/ into data/Bundles/uiset_<folder>.bundle with bundle_pack.
# Usage: pack_uisets.sh BUILD_DIR   (the build folder that holds tools/bundle_pack/bundle_pack)
set -eu
here=$(cd "$(dirname "$0")" && pwd)
data="$here/../../data"
pack="${1:?build folder}/tools/bundle_pack/bundle_pack"
mkdir -p "$data/Bundles"
for folder in "$data"/UISets/*/; do
  realm=$(basename "$folder")
  "$pack" "$folder" "$data/Bundles/uiset_$realm.bundle" --name "uiset_$realm"
done
