#!/usr/bin/env bash
# Renders the Korvix window and the Velmora window under Xvfb into docs/korvix.png and
# docs/velmora.png (and Velmora with a program whose lines the check marks into
# docs/velmora-check.png), Orvane running the MEAN example (its answers 4, 10, 20, 30, 40) into
# docs/orvane.png, Orvane in program mode on MEAN's step 012 into docs/orvane-lrn.png, and Orvane
# stopped at a breakpoint on MEAN's line 60 (answers 4, 10, R/S at the breakpoint, 20) into
# docs/orvane-debug.png.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/deps.sh
bash scripts/build.sh build
mkdir -p docs
xvfb-run -a -s "-screen 0 1024x768x24 -dpi 96" build/bin/korvix_screenshot docs/korvix.png examples
echo "docs/korvix.png written"
xvfb-run -a -s "-screen 0 1024x768x24 -dpi 96" build/bin/velmora_screenshot docs/velmora.png examples/KEYMENU.bas
echo "docs/velmora.png written"
xvfb-run -a -s "-screen 0 1024x768x24 -dpi 96" build/bin/velmora_screenshot docs/velmora-check.png tests/editor/window/fixtures/MARKED.bas
echo "docs/velmora-check.png written"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cp examples/MEAN.bas "$work/"
build/bin/korvixc --temp "$work" "$work/MEAN.bas" >/dev/null
xvfb-run -a -s "-screen 0 1280x768x24 -dpi 96" build/bin/orvane_screenshot docs/orvane.png "$work/MEAN.t58" 4 10 20 30 40
echo "docs/orvane.png written"
xvfb-run -a -s "-screen 0 1280x768x24 -dpi 96" build/bin/orvane_screenshot docs/orvane-lrn.png "$work/MEAN.t58" --lrn 12
echo "docs/orvane-lrn.png written"
xvfb-run -a -s "-screen 0 1280x768x24 -dpi 96" build/bin/orvane_screenshot docs/orvane-debug.png "$work/MEAN.t58" --break 60 I,S,V 4 10 "" 20
echo "docs/orvane-debug.png written"
