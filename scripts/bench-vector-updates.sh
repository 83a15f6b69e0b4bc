#!/usr/bin/env bash
# Times `tavik-runner run` (Release, jit off) on three one-process designs, each run for 1.1 million
# periods: `rotate`, a 32-element std_logic_vector signal rotated by one place every rising edge of a 10 ns
# clock (v <= v(30 downto 0) & v(31)); `counter`, a 32-bit numeric_std unsigned signal incremented every
# rising edge; `vector`, the same rotation without a clock, every nanosecond (one kernel cycle, one
# activation and one update of the whole vector per period). With farm-bench and ghdl on the path, each runs
# under `farm-bench -n 5` against `ghdl --elab-run` of the same design and the ratio is printed; else the CPU
# and wall time of one run. With INSTRUCTIONS=1 it prints instead the instructions per period that valgrind
# counts: the difference between runs of 2000 and 1000 periods, over 1000.
# Usage: bash scripts/bench-vector-updates.sh; BUILD_DIR (default build/release) names the build folder,
# which is built first when BUILD_DIR is not set.
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/bench-runner-setup.sh

# A clocked design: clock `clk` of 10 ns, the signal declared by $2 updated by the statement $3 on every
# rising edge; $1 names the extra packages used.
write_design() {
  cat <<VHDL
library ieee;
use ieee.std_logic_1164.all;
$1
entity tb is
end entity tb;
architecture bench of tb is
  signal clk : std_logic := '0';
  $2
begin
  clk <= not clk after 5 ns;
  process (clk) is
  begin
    if rising_edge(clk) then
      $3
    end if;
  end process;
end architecture bench;
VHDL
}

write_rotate_design() {
  write_design "" 'signal v : std_logic_vector(31 downto 0) := x"00000001";' 'v <= v(30 downto 0) & v(31);'
}

write_counter_design() {
  write_design "use ieee.numeric_std.all;" "signal count : unsigned(31 downto 0) := (others => '0');" \
    "count <= count + 1;"
}

# The vector rotated every nanosecond by a process of its own, with no clock.
write_vector_design() {
  cat <<VHDL
library ieee;
use ieee.std_logic_1164.all;
entity tb is
end entity tb;
architecture bench of tb is
  signal v : std_logic_vector(31 downto 0) := x"00000001";
begin
  process is
  begin
    v <= v(30 downto 0) & v(31);
    wait for 1 ns;
  end process;
end architecture bench;
VHDL
}

# The period of each design in nanoseconds.
period_ns() { if [ "$1" = vector ]; then echo 1; else echo 10; fi; }

options() { echo "{\"format\":2,\"top\":\"tb\",\"websocket\":\"disable\",\"jit\":\"off\",\"finish-after\":\"$1\"}"; }

# The instructions valgrind counts in one run of `periods` periods of `period` ns.
instructions() {
  LD_PRELOAD="$work/shim.so" valgrind --tool=cachegrind --cache-sim=no --cachegrind-out-file=/dev/null \
    "$runner" run "$(options "$(($1 * period)) ns")" 2>&1 > /dev/null | sed -n 's/.*I *refs: *//p' | tr -d ,
}

if [ "${INSTRUCTIONS:-0}" = 1 ]; then build_shim; fi
for name in rotate counter vector; do
  mkdir -p "$name"
  (
    cd "$name"
    period="$(period_ns "$name")"
    length="$((1100 * period)) us"
    "write_${name}_design" > "$name.vhd"
    "$tavik" analyze "$name.vhd"
    echo "== $name"
    if [ "${INSTRUCTIONS:-0}" = 1 ]; then
      shorter="$(instructions 1000)"
      longer="$(instructions 2000)"
      echo "instructions per period: $(((longer - shorter) / 1000))"
    elif command -v farm-bench > /dev/null && command -v ghdl > /dev/null; then
      ghdl -a --std=08 "$name.vhd"
      farm-bench -n 5 --vs "ghdl --elab-run --std=08 tb --stop-time=${length// /}" -- "$runner" run "$(options "$length")"
    else
      /usr/bin/time -f "cpu %U+%S s  wall %e s" "$runner" run "$(options "$length")"
    fi
  )
done
