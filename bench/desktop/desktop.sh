#!/usr/bin/env bash
# Start-up time and memory of the calculator next to the bare Qt window, under Xvfb, with
# fresh program directories (so a fresh settings and history file) for every launch.
# Launches alternate between the two programs so machine drift hits both alike.
set -euo pipefail
build=${1:?usage: desktop.sh BUILD_DIR [ROUNDS]}
rounds=${2:-15}
bin=$(cd "$build/bin" && pwd)

display=:$((90 + RANDOM % 9))
Xvfb "$display" -screen 0 1280x1024x24 -nolisten tcp >/dev/null 2>&1 &
xvfb=$!
scratch=$(mktemp -d)
trap 'kill $xvfb 2>/dev/null; rm -rf "$scratch"' EXIT
export DISPLAY=$display
export XDG_RUNTIME_DIR=$scratch/runtime
mkdir -m 0700 "$XDG_RUNTIME_DIR"
for _ in $(seq 50); do xdpyinfo >/dev/null 2>&1 && break; sleep 0.1; done

# A portable copy of the calculator: settings with the largest history and a full history file.
prepare() {
  local dir=$1
  rm -rf "$dir" && mkdir -p "$dir/home"
  cp "$bin/vexa_calc" "$dir/"
  [ -f "$bin/vexa_calc.hlp" ] && cp "$bin/vexa_calc.hlp" "$dir/"
  printf '[Environ]\r\nCustomBase=32\r\nWeekStart=1\r\nMaxHistorySize=99\r\nAutoSave=1\r\nMinToTray=1\r\nAlwaysRecalc=1\r\nCalculatorSize=1\r\n' >"$dir/vexa_calc.ini"
  for i in $(seq 99); do printf '%d*(%d+0.5)/3-sin(%d)\r\n' "$i" "$i" "$i"; done >"$dir/vexa_calc.hst"
}

: >"$scratch/calc.tsv"
: >"$scratch/bare.tsv"
for _ in $(seq "$rounds"); do
  prepare "$scratch/calc"
  HOME="$scratch/calc/home" XDG_CONFIG_HOME= "$bin/map_timer" "$scratch/calc/vexa_calc" >>"$scratch/calc.tsv"
  mkdir -p "$scratch/bare-home"
  HOME="$scratch/bare-home" "$bin/map_timer" "$bin/vexa_bare_window" >>"$scratch/bare.tsv"
done

median() { sort -n | awk '{a[NR]=$1} END {print (NR%2 ? a[(NR+1)/2] : (a[NR/2]+a[NR/2+1])/2)}'; }
report() {
  local name=$1 file=$2
  printf '%-12s map %7.1f ms   rss %6.1f MiB   private %5.1f MiB   %s\n' "$name" \
    "$(cut -f1 "$file" | median)" "$(cut -f2 "$file" | median)" "$(cut -f3 "$file" | median)" \
    "$(cut -f4 "$file" | sort -u | tr '\n' ' ')"
}
echo "Start-up and memory, median of $rounds interleaved launches under Xvfb:"
report "bare window" "$scratch/bare.tsv"
report "vexa_calc" "$scratch/calc.tsv"
calc=$(cut -f1 "$scratch/calc.tsv" | median)
bare=$(cut -f1 "$scratch/bare.tsv" | median)
awk -v c="$calc" -v b="$bare" 'BEGIN {printf "start-up ratio  %.2f (goal <= 1.3)\n", c / b}'
echo "(goals: at most 35 MiB resident and 6 MiB private, no OpenGL driver loaded)"
echo
here=$(cd "$(dirname "$0")/.." && pwd)
"$bin/keystroke_latency" "$here/corpus.txt" 2>/dev/null
