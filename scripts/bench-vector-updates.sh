#!/usr/bin/env bash
# Times `tavik-runner run` (Release, jit off) on two clocked one-process designs run for 11 ms (1.1 million
# clock periods of 10 ns): `rotate`, a 32-element std_logic_vector signal rotated by one place every rising
# edge (v <= v(30 downto 0) & v(31)); `counter`, a 32-bit numeric_std unsigned signal incremented every
# rising edge. With farm-bench and ghdl on the path, each runs under `farm-bench -n 5` against
# `ghdl --elab-run` of the same design and the ratio is printed; else the CPU and wall time of one run.
# Usage: bash scripts/bench-vector-updates.sh; BUILD_DIR (default build/release) names the build folder,
# which is built first when BUILD_DIR is not set.
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/bench-runner-setup.sh

write_rotate_design() {
  cat <<'VHDL'
library ieee;
use ieee.std_logic_1164.all;
entity tb is
end entity tb;
architecture bench of tb is
  signal clk : std_logic := '0';
  signal v : std_logic_vector(31 downto 0) := x"00000001";
begin
  clk <= not clk after 5 ns;
  process (clk) is
  begin
    if rising_edge(clk) then
      v <= v(30 downto 0) & v(31);
    end if;
  end process;
end architecture bench;
VHDL
}

write_counter_design() {
  cat <<'VHDL'
library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
entity tb is
end entity tb;
architecture bench of tb is
  signal clk : std_logic := '0';
  signal count : unsigned(31 downto 0) := (others => '0');
begin
  clk <= not clk after 5 ns;
  process (clk) is
  begin
    if rising_edge(clk) then
      count <= count + 1;
    end if;
  end process;
end architecture bench;
VHDL
}

options='{"format":2,"top":"tb","websocket":"disable","jit":"off","finish-after":"11 ms"}'
for name in rotate counter; do
  mkdir -p "$name"
  (
    cd "$name"
    "write_${name}_design" > "$name.vhd"
    "$tavik" analyze "$name.vhd"
    echo "== $name"
    if command -v farm-bench > /dev/null && command -v ghdl > /dev/null; then
      ghdl -a --std=08 "$name.vhd"
      farm-bench -n 5 --vs "ghdl --elab-run --std=08 tb --stop-time=11ms" -- "$runner" run "$options"
    else
      /usr/bin/time -f "cpu %U+%S s  wall %e s" "$runner" run "$options"
    fi
  )
done
