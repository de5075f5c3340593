#!/usr/bin/env bash
# Configures and builds one tree: scripts/build.sh DIR [cmake options...]
# BUILD_TARGETS names the targets to build (all by default). The compiler's output is shown only
# when the build fails.
set -euo pipefail
dir=$1; shift
log=$(mktemp)
trap 'rm -f "$log"' EXIT
echo "building $dir"
if ! { cmake -S "$(dirname "$0")/.." -B "$dir" -G Ninja "$@" && cmake --build "$dir" -j "$(nproc)" ${BUILD_TARGETS:+--target $BUILD_TARGETS}; } >"$log" 2>&1; then
  cat "$log"
  exit 1
fi
