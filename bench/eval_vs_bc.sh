#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# vexa_eval next to bc -l on the same 1,000,000 lines (the corpus repeated), each reading
# a file and writing to /dev/null; runs alternate between the two so machine drift hits
# both alike. Lines bc cannot read cost it an error message each, as they cost vexa_eval.
set -euo pipefail
build=${1:-build-bench}
rounds=${2:-3}
here=$(cd "$(dirname "$0")" && pwd)
eval_bin="$build/bin/vexa_eval"
[ -x "$eval_bin" ] || { echo "no $eval_bin"; exit 0; }
command -v bc > /dev/null || { echo "bc is not installed"; exit 0; }
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
lines=1000000
corpus_lines=$(wc -l < "$here/corpus.txt")
for _ in $(seq $(((lines + corpus_lines - 1) / corpus_lines))); do cat "$here/corpus.txt"; done \
  | head -n "$lines" > "$scratch/lines"

seconds() { # command...: the wall-clock seconds it took
  local start end
  start=$(date +%s.%N)
  "$@" < "$scratch/lines" > /dev/null 2>&1 || true
  end=$(date +%s.%N)
  awk -v s="$start" -v e="$end" 'BEGIN { printf "%.3f", e - s }'
}
echo "vexa_eval next to bc -l on $lines corpus lines, $rounds interleaved rounds:"
for round in $(seq "$rounds"); do
  v=$(seconds "$eval_bin")
  b=$(seconds bc -l)
  awk -v r="$round" -v v="$v" -v b="$b" -v n="$lines" 'BEGIN {
    printf "  round %d  vexa_eval %.2f M lines/s (%.2f s)   bc -l %.3f M lines/s (%.2f s)   ratio %.1f (goal: at least 2)\n",
      r, n / v / 1e6, v, n / b / 1e6, b, b / v }'
done
