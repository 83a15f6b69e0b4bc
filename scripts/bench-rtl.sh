#!/usr/bin/env bash
# Times `tavik-runner run` (Release) on the RTL benches of scripts/rtl-benches (each with top `tb` and a
# generic CYCLES, the clock periods it runs) with `jit` off, on and eager. With ghdl on the path, each run is
# paired with `ghdl --elab-run` of the same bench and the ratio of their CPU times is printed; else the CPU
# time of the run alone. With INSTRUCTIONS=1 it prints instead the instructions per clock period that
# valgrind counts: the difference between runs of 3000 and 1000 periods, over 2000.
# Usage: bash scripts/bench-rtl.sh [NAME ...] (default all benches); BUILD_DIR (default build/release)
# names the build folder, which is built first when BUILD_DIR is not set.
set -euo pipefail
benches="$(cd "$(dirname "$0")/rtl-benches" && pwd)"
cd "$(dirname "$0")/.."
source scripts/bench-runner-setup.sh

options() { echo "{\"format\":2,\"top\":\"tb\",\"websocket\":\"disable\",\"jit\":\"$1\"${2:+,\"generics\":[\"CYCLES=$2\"]}}"; }

# The instructions valgrind counts in one run of `cycles` periods with `jit` set to $1.
instructions() {
  LD_PRELOAD="$work/shim.so" valgrind --tool=cachegrind --cache-sim=no --cachegrind-out-file=/dev/null \
    "$runner" run "$(options "$1" "$2")" 2>&1 > /dev/null | sed -n 's/.*I *refs: *//p' | tr -d ,
}

# The user and system seconds of one run of the command.
cpu_seconds() {
  /usr/bin/time -f "%U %S" -o "$work/time.txt" "$@" > /dev/null 2>&1 || true
  awk '{ print $1 + $2 }' "$work/time.txt"
}

if [ "${INSTRUCTIONS:-0}" = 1 ]; then build_shim; fi
names=("$@")
if [ ${#names[@]} -eq 0 ]; then
  for file in "$benches"/*.vhd; do names+=("$(basename "$file" .vhd)"); done
fi
for name in "${names[@]}"; do
  mkdir -p "$name"
  (
    cd "$name"
    cp "$benches/$name.vhd" tb.vhd
    "$tavik" analyze tb.vhd
    command -v ghdl > /dev/null && ghdl -a --std=08 tb.vhd
    for jit in off on eager; do
      if [ "${INSTRUCTIONS:-0}" = 1 ]; then
        shorter="$(instructions "$jit" 1000)"
        longer="$(instructions "$jit" 3000)"
        echo "$name jit $jit: instructions per period $(((longer - shorter) / 2000))"
      elif command -v ghdl > /dev/null; then
        ours="$(cpu_seconds "$runner" run "$(options "$jit")")"
        theirs="$(cpu_seconds ghdl --elab-run --std=08 tb)"
        echo "$name jit $jit: cpu $ours s, ghdl $theirs s, ratio $(awk -v a="$ours" -v b="$theirs" 'BEGIN { printf "%.2f", a / b }')"
      else
        echo "$name jit $jit: cpu $(cpu_seconds "$runner" run "$(options "$jit")") s"
      fi
    done
  )
done
