#!/usr/bin/env bash
# Times `tavik analyze` (Release): a small file that uses std_logic_1164 and numeric_std with a warm cache,
# and a generated project of 100 files. Usage: bash scripts/bench-analyze.sh [RUNS]
set -euo pipefail
cd "$(dirname "$0")/.."
runs="${1:-20}"
cmake -S . -B build/release -G Ninja -DCMAKE_BUILD_TYPE=Release -DTAVIK_TESTS=OFF > /dev/null
cmake --build build/release --target tavik > /dev/null
tavik="$PWD/build/release/tavik/tavik"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
export XDG_CACHE_HOME="$work/cache"
cd "$work"

# Milliseconds of the fastest of $runs runs of the command.
fastest() {
  local best=""
  for _ in $(seq "$runs"); do
    local start end elapsed
    start=$(date +%s%N)
    "$@" > /dev/null 2>&1 || true
    end=$(date +%s%N)
    elapsed=$(((end - start) / 1000))
    if [ -z "$best" ] || [ "$elapsed" -lt "$best" ]; then best=$elapsed; fi
  done
  printf '%d.%03d ms' $((best / 1000)) $((best % 1000))
}

cat > small.vhd <<'VHDL'
library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
entity small is
  port (clk : in std_logic; q : out unsigned(7 downto 0));
end entity small;
architecture rtl of small is
  signal count : unsigned(7 downto 0) := (others => '0');
begin
  count <= count + 1 when rising_edge(clk);
  q <= count;
end architecture rtl;
VHDL

start=$(date +%s%N)
"$tavik" analyze small.vhd > /dev/null 2>&1 || true
end=$(date +%s%N)
echo "cold cache (prepares STD and IEEE): $(((end - start) / 1000000)) ms"
echo "warm cache, small file: $(fastest "$tavik" analyze small.vhd)"

mkdir project
for i in $(seq 1 100); do
  cat > "project/unit_$i.vhd" <<VHDL
library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
package pkg_$i is
  constant WIDTH_$i : natural := $i;
  function twice_$i (x : unsigned) return unsigned;
end package pkg_$i;
package body pkg_$i is
  function twice_$i (x : unsigned) return unsigned is
  begin
    return shift_left(x, 1);
  end function;
end package body pkg_$i;
library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
use work.pkg_$i.all;
entity block_$i is
  port (clk : in std_logic; d : in unsigned(7 downto 0); q : out unsigned(7 downto 0));
end entity block_$i;
architecture rtl of block_$i is
begin
  process (clk) is
  begin
    if rising_edge(clk) then
      q <= twice_$i(d) + WIDTH_$i;
    end if;
  end process;
end architecture rtl;
VHDL
done
echo "100 generated files, work library rewritten: $(fastest "$tavik" analyze project/*.vhd)"
