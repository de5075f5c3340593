#!/usr/bin/env bash
# Builds the programs and compiles a bundled example with korvixc, then prints its listing.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/deps.sh
bash scripts/build.sh build -DWORKBENCH_TESTS=OFF
example=${1:-examples/KEYMENU.bas}
work=$(mktemp -d)
cp "$example" "$work/"
name=$(basename "$example")
build/bin/korvixc --temp "$work" "$work/$name" || true
cat "$work/${name%.*}.log"
