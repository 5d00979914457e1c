#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# The window's figures, under an Xvfb of its own: start-up time, first complete frame and
# memory next to the bare Qt window (launches alternate between the two so machine drift hits
# both alike, each from a fresh program directory with a full history), the instructions up
# to the first map and to the end of the first paint, and the costs of Enter, of a key at the
# end of a long text and of a burst of keys.
# Both programs see the fonts a plain installation has (DejaVu, Liberation, Droid): every font
# engine a program loads has fontconfig walk all installed fonts, so with thousands of them
# the counts measure the machine's font collection rather than the program.
# VEXA_BENCH_FONTS=system keeps the machine's own fonts.
set -euo pipefail
build=${1:?usage: desktop.sh BUILD_DIR [ROUNDS]}
rounds=${2:-15}
bin=$(cd "$build/bin" && pwd)
here=$(cd "$(dirname "$0")/.." && pwd)

scratch=$(mktemp -d)
xvfb=
bus=
trap '[ -n "$xvfb" ] && kill $xvfb 2>/dev/null; [ -n "$bus" ] && kill $bus 2>/dev/null; rm -rf "$scratch"' EXIT
# The server picks a free display itself and writes its number once it accepts clients.
Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp 3>"$scratch/display" >/dev/null 2>&1 &
xvfb=$!
for _ in $(seq 100); do [ -s "$scratch/display" ] && break; sleep 0.1; done
[ -s "$scratch/display" ] || { echo "Xvfb did not start"; exit 1; }
export DISPLAY=:$(head -1 "$scratch/display")
export XDG_RUNTIME_DIR=$scratch/runtime
mkdir -m 0700 "$XDG_RUNTIME_DIR"
# A session bus of its own, as every desktop has: without one, the first program asking for
# it (the tray icon does) waits for dbus-launch to start a bus, which no user pays.
{ read -r DBUS_SESSION_BUS_ADDRESS; read -r bus; } < <(dbus-daemon --session --fork --print-address=1 --print-pid=1)
export DBUS_SESSION_BUS_ADDRESS
if [ "${VEXA_BENCH_FONTS:-}" != system ]; then
  mkdir "$scratch/fonts"
  {
    echo '<?xml version="1.0"?><!DOCTYPE fontconfig SYSTEM "urn:fontconfig:fonts.dtd"><fontconfig>'
    for dir in dejavu liberation liberation2 droid; do
      [ -d "/usr/share/fonts/truetype/$dir" ] && echo "<dir>/usr/share/fonts/truetype/$dir</dir>"
    done
    echo "<cachedir>$scratch/fonts/cache</cachedir>"
    echo '<include ignore_missing="yes">/etc/fonts/conf.d</include></fontconfig>'
  } >"$scratch/fonts/fonts.conf"
  export FONTCONFIG_FILE=$scratch/fonts/fonts.conf
  command -v fc-cache >/dev/null && fc-cache >/dev/null 2>&1
  echo "Fonts: $(fc-list 2>/dev/null | wc -l) files of DejaVu, Liberation and Droid (VEXA_BENCH_FONTS=system for the machine's)"
fi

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
  printf '  %-12s map %7.1f ms   rss %6.1f MiB   private %5.1f MiB   %s\n' "$name" \
    "$(cut -f1 "$file" | median)" "$(cut -f2 "$file" | median)" "$(cut -f3 "$file" | median)" \
    "$(cut -f4 "$file" | sort -u | tr '\n' ' ')"
}
echo "Start-up and memory one second after the map, median of $rounds interleaved launches:"
report "bare window" "$scratch/bare.tsv"
report "vexa_calc" "$scratch/calc.tsv"
calc=$(cut -f1 "$scratch/calc.tsv" | median)
bare=$(cut -f1 "$scratch/bare.tsv" | median)
awk -v c="$calc" -v b="$bare" 'BEGIN {printf "  start-up ratio  %.2f (goal: at most 1.15)\n", c / b}'
# The first complete frame: the first read of the window that matches its content a second
# after the map (map_timer's fifth column), next to the bare window's, launch by launch.
echo "First complete frame (the first read of the window that matches its final content), $rounds launches:"
paste "$scratch/calc.tsv" "$scratch/bare.tsv" | awk -F'\t' '{ print $5 / $11 }' | sort -n >"$scratch/ratios"
printf '  bare window %7.1f ms   vexa_calc %7.1f ms   ratio median %.2f (%.2f to %.2f; goal: median at most 1.15)\n' \
  "$(cut -f5 "$scratch/bare.tsv" | median)" "$(cut -f5 "$scratch/calc.tsv" | median)" "$(median <"$scratch/ratios")" \
  "$(head -1 "$scratch/ratios")" "$(tail -1 "$scratch/ratios")"
awk -v m="$(median <"$scratch/ratios")" 'BEGIN { printf "  goal: %s\n", m <= 1.15 ? "met" : "not met" }'
echo "  launches whose first painted frame was already the final one: $(awk -F'\t' '$6 <= 2' "$scratch/calc.tsv" | wc -l) of $rounds"
echo "  (goals: at most 33 MiB resident and 5 MiB private, no OpenGL driver loaded)"

if command -v valgrind >/dev/null; then
  # Everything the process runs before it asks the server to map its first window, and up to
  # the end of its first flush to the server, the first paint: callgrind writes a part at the
  # first xcb_map_window and one after the first QBackingStore::flush, and map_timer ends the
  # program a second later. (The launches above show whether that first paint was complete.)
  first_frame() {
    local out=$scratch/cg-$1
    mkdir -p "$out"
    shift
    "$bin/map_timer" "$(command -v valgrind)" --tool=callgrind --dump-before=xcb_map_window \
      '--dump-after=QBackingStore::flush*' --callgrind-out-file="$out/out.%p" "$@" >/dev/null 2>&1
    for part in 1 2; do awk '/^(totals|summary):/ { print $2 }' "$out"/out.*."$part" | tail -1; done | paste -s
  }
  prepare "$scratch/calc"
  calc_ir=$(HOME="$scratch/calc/home" XDG_CONFIG_HOME= first_frame calc "$scratch/calc/vexa_calc")
  bare_ir=$(HOME="$scratch/bare-home" first_frame bare "$bin/vexa_bare_window")
  echo "Instructions from exec to the first map and to the end of the first paint (callgrind, whole program):"
  for row in "vexa_calc	$calc_ir" "bare window	$bare_ir"; do
    echo "$row" | awk -F'\t' '{ printf "  %-11s %6.1f M to the map  %6.1f M the first paint  %6.1f M in all\n", $1, $2 / 1e6, $3 / 1e6, ($2 + $3) / 1e6 }'
  done
  paste <(echo "$calc_ir") <(echo "$bare_ir") | awk -F'\t' '{ c = $1 + $2; b = $3 + $4
    printf "  vexa_calc / bare window %.2f; goal: vexa_calc at most 95 M in all: %s\n", c / b, c <= 95e6 ? "met" : "not met" }'

  # The window's own steps, counted in VexaWindowCountedStep only.
  counted() {
    local info
    info=$(valgrind --tool=callgrind --toggle-collect=VexaWindowCountedStep \
             --callgrind-out-file="$scratch/cg-$1" "$bin/window_costs" --count "$1" 2>/dev/null)
    awk -v n="$(echo "$info" | awk '{ print $2 }')" '/^(totals|summary):/ { t = $2 } END { printf "%.0f", t / n }' \
      "$scratch/cg-$1"
  }
  echo "Instructions per step (callgrind, window_costs):"
  echo "  one Enter with 99 entries, no durable write  $(counted enter)   (goal: at most 100000)"
  echo "  one Enter with 99 entries, AutoSave on (two fsyncs)  $(counted save)   (goal: at most 60000)"
  echo "  a key at the end of 10,000 characters, with its evaluation and paint  $(counted key)"
  echo "  Shift alone at the end of 10,000 characters  $(counted shift), of 99 characters  $(counted shift-short)"\
    "  (goal: the same)"
fi
echo
"$bin/window_costs" 2>/dev/null
"$bin/keystroke_latency" "$here/corpus.txt" 2>/dev/null
"$bin/typed_burst" 50001 2>/dev/null
