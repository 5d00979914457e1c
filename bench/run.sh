#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Runs every benchmark of the given build directory, then the engine's instruction counts,
# vexa_eval next to bc -l and the window's figures.
set -euo pipefail
build=${1:-build-bench}
build=$(cd "$build" && pwd)
here=$(cd "$(dirname "$0")" && pwd)
for b in "$build"/bin/bench_*; do
  [ -x "$b" ] || continue
  echo "== $b"
  (cd "$here" && "$b")
done
if [ -x "$build/bin/bench_engine" ]; then
  echo "== callgrind: bench_engine"
  "$here/callgrind.sh" "$build"
fi
if [ -x "$build/bin/vexa_eval" ]; then
  echo "== vexa_eval and bc -l"
  "$here/eval_vs_bc.sh" "$build"
fi
if [ -x "$build/bin/map_timer" ]; then
  echo "== desktop: start-up, memory, Enter, long text, bursts, keystroke latency"
  "$here/desktop/desktop.sh" "$build"
fi
