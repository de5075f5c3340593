#!/usr/bin/env bash
# Builds korvixc and compiles a bundled example with korvixc, then prints its listing.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/deps.sh
BUILD_TARGETS="korvixc data_files" bash scripts/build.sh build
example=${1:-examples/MEAN.bas}
work=$(mktemp -d)
cp "$example" "$work/"
name=$(basename "$example")
build/bin/korvixc --temp "$work" "$work/$name" || true
# The listing is cp1252, like every file of the programs; a UTF-8 terminal gets it converted.
if [ "$(locale charmap 2>/dev/null)" = UTF-8 ]; then
  iconv -f CP1252 -t UTF-8 "$work/${name%.*}.log"
else
  cat "$work/${name%.*}.log"
fi
