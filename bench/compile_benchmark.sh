#!/usr/bin/env bash
# Compiles a generated program of 30,000 lines with korvixc and reports its time and peak memory.
# Usage: bench/compile_benchmark.sh [build dir] [lines]
set -euo pipefail
build=${1:-build}
lines=${2:-30000}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# A mix of the dialect's statements: jumps, loops, arithmetic, arrays, strings, output and labels.
awk -v n="$lines" 'BEGIN {
  printf "1 DIM A(20), B(20), N$, M$\r\n"
  for (i = 1; i < n; i++) {
    line = i * 2 + 10; k = i % 12
    if (k == 0) s = sprintf("FOR I%d = 1 TO %d", i % 7, i % 50 + 2)
    else if (k == 1) s = sprintf("LET V%d = A(I%d) * %d + SIN(B(%d))", i % 97, i % 7, i % 9, i % 20 + 1)
    else if (k == 2) s = "NEXT"
    else if (k == 3) s = sprintf("IF V%d > %d THEN %d", i % 97, i % 40, (i % 500) * 2 + 12)
    else if (k == 4) s = sprintf("PRINT \"LINE %d\"", i)
    else if (k == 5) s = sprintf("GOSUB %d", (i % 300) * 2 + 12)
    else if (k == 6) s = sprintf("REM step %d of the generated program", i)
    else if (k == 7) s = sprintf("LET W%d = (V%d + %d) / (V%d - 1.5E-3)", i % 50, i % 97, i, (i + 1) % 97)
    else if (k == 8) s = sprintf("SLEEP %d", i % 3)
    else if (k == 9) s = sprintf("K%d = INKEY$", i % 30)
    else if (k == 10) s = sprintf("GOTO %d", (i % 400) * 2 + 12)
    else s = "RETURN"
    printf "%d %s\r\n", line, s
  }
  printf "%d END\r\n", n * 2 + 10
}' > "$work/BENCH.bas"

echo "source: $(wc -l < "$work/BENCH.bas") lines, $(wc -c < "$work/BENCH.bas") bytes"
/usr/bin/time -f "korvixc: %e s elapsed, %U s user, %S s system, %M KiB peak memory" \
  "$build/bin/korvixc" --temp "$work" "$work/BENCH.bas" > /dev/null || true
echo "listing: $(wc -c < "$work/BENCH.log") bytes, program file: $(wc -c < "$work/BENCH.t58") bytes"
