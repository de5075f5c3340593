#!/usr/bin/env bash
# Times the check while typing in the editor window (offscreen): the check of the largest sample
# and of a 32,767-character program until its marks are painted, and Enter at the end of that
# program with a check started just before it; names the processor.
# Usage: bench/velmora_check_benchmark.sh [build dir]
set -euo pipefail
build=${1:-build}
cmake --build "$build" --target velmora_check_benchmark > /dev/null
echo "machine: $(lscpu | sed -n 's/^Model name: *//p' | head -n 1), $(nproc) cores"
QT_QPA_PLATFORM=offscreen "$build/bin/velmora_check_benchmark" 2>/dev/null
