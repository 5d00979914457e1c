#!/usr/bin/env bash
# Runs every benchmark of the given build directory.
set -euo pipefail
build=${1:-build-bench}
for b in "$build"/bin/bench_*; do
  [ -x "$b" ] || continue
  echo "== $b"
  (cd "$(dirname "$0")" && "$OLDPWD/$b")
done
