#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Instruction counts of bench_engine's passes under callgrind, which, unlike wall-clock
# time, come out the same on every run: per corpus line, and per character.
set -euo pipefail
build=${1:-build-bench}
bin="$build/bin/bench_engine"
command -v valgrind > /dev/null || { echo "valgrind is not installed"; exit 0; }
out=$(mktemp -d)
trap 'rm -rf "$out"' EXIT
phases="engine floor prefixes"
"$bin" --phase muparser > /dev/null 2>&1 && phases="engine floor muparser prefixes"
declare -A total texts chars
for phase in $phases; do
  info=$(valgrind --tool=callgrind --toggle-collect=VexaEngineCountedPass \
           --callgrind-out-file="$out/$phase" "$bin" --phase "$phase" 2> /dev/null)
  total[$phase]=$(awk '/^(totals|summary):/ { print $2 }' "$out/$phase" | tail -1)
  texts[$phase]=$(echo "$info" | awk '{ print $2 }')
  chars[$phase]=$(echo "$info" | awk '{ print $4 }')
done
echo "Instructions (callgrind):"
for phase in $phases; do
  awk -v p="$phase" -v t="${total[$phase]}" -v n="${texts[$phase]}" -v c="${chars[$phase]}" \
    'BEGIN { printf "  %-9s %8.0f per text  %6.1f per character\n", p, t / n, t / c }'
done
awk -v e="${total[engine]}" -v f="${total[floor]}" 'BEGIN { printf "  engine / floor            %.2f\n", e / f }'
if [ -n "${total[muparser]:-}" ]; then
  awk -v e="${total[engine]}" -v m="${total[muparser]}" 'BEGIN { printf "  engine / muparser         %.3f\n", e / m }'
fi
awk -v e="${total[engine]}" -v ec="${chars[engine]}" -v p="${total[prefixes]}" -v pc="${chars[prefixes]}" \
  'BEGIN { printf "  prefixes / lines, per character  %.2f\n", (p / pc) / (e / ec) }'
