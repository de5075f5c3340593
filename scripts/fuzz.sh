#!/usr/bin/env bash
# Fuzzes the compile command for a bounded time: scripts/fuzz.sh [SECONDS] (default 60, or FUZZ_SECONDS).
# Builds build-fuzz with clang, seeds the corpus from examples/, the kept regression cases and
# generated programs, and runs the libFuzzer target. An input that crashes, hangs or trips a
# sanitizer is copied into tests/compiler/fuzz_regressions/, where a normal test replays it,
# and the script fails.
set -euo pipefail
cd "$(dirname "$0")/.."
seconds=${1:-${FUZZ_SECONDS:-60}}
dir=build-fuzz
bash scripts/build.sh "$dir" -DCMAKE_CXX_COMPILER=clang++ -DWORKBENCH_FUZZ=ON -DWORKBENCH_GUI=OFF -DWORKBENCH_TESTS=OFF

corpus=$dir/corpus
artifacts=$dir/artifacts
regressions=tests/compiler/fuzz_regressions
mkdir -p "$corpus" "$artifacts"
rm -f "$artifacts"/*
cp examples/*.bas "$corpus"/ 2>/dev/null || true
cp "$regressions"/* "$corpus"/ 2>/dev/null || true
"$dir"/bin/seed_corpus "$corpus" 300

log=$dir/fuzz.log
status=0
"$dir"/bin/compile_fuzzer -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 -max_len=8192 \
  -dict=fuzz/basic.dict -artifact_prefix="$artifacts"/ -print_final_stats=1 "$corpus" >"$log" 2>&1 || status=$?
runs=$(grep -o 'stat::number_of_executed_units: *[0-9]*' "$log" | grep -o '[0-9]*$' || true)
echo "fuzz: ${runs:-?} inputs in ${seconds} s"

found=("$artifacts"/*)
if [ "$status" -ne 0 ] || [ -e "${found[0]}" ]; then
  tail -n 60 "$log" >&2
  for f in "${found[@]}"; do
    [ -e "$f" ] || continue
    cp "$f" "$regressions/$(basename "$f").bas"
    echo "fuzz: kept $regressions/$(basename "$f").bas" >&2
  done
  exit 1
fi
