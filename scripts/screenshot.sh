#!/usr/bin/env bash
# Renders the Korvix window under Xvfb into docs/korvix.png.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/deps.sh
bash scripts/build.sh build
mkdir -p docs
xvfb-run -a -s "-screen 0 1024x768x24 -dpi 96" build/bin/korvix_screenshot docs/korvix.png examples
echo "docs/korvix.png written"
