#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Runs every libFuzzer target of the given build directory for the given seconds,
# starting from (and adding to) a scratch copy of its seed corpus.
set -euo pipefail
build=${1:-build-fuzz}
seconds=${2:-60}
here=$(cd "$(dirname "$0")" && pwd)
for f in "$build"/bin/fuzz_*; do
  [ -x "$f" ] || continue
  name=$(basename "$f")
  work="$build/corpus-$name"
  mkdir -p "$work"
  cp -n "$here/corpus/$name"/* "$work"/ 2>/dev/null || true
  echo "== $name for ${seconds}s"
  "$f" -max_total_time="$seconds" -timeout=2 -rss_limit_mb=2048 "$work"
done
