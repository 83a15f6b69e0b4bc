#!/usr/bin/env bash
# Times `tavik analyze` (Release): a file that uses std_logic_1164 only and one that also uses numeric_std,
# each with a warm cache and its units already in the work library, and a generated project of 100 files.
# Each figure is the fastest and the median of RUNS runs, as wall time and as CPU time (user and system).
# When GHDL is installed, `ghdl -a --std=08` on the same files is timed beside each figure.
# Usage: bash scripts/bench-analyze.sh [RUNS]; BUILD_DIR (default build/release) names the build folder.
set -euo pipefail
cd "$(dirname "$0")/.."
runs="${1:-20}"
build="${BUILD_DIR:-build/release}"
cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DTAVIK_TESTS=OFF > /dev/null
cmake --build "$build" --target tavik > /dev/null
tavik="$PWD/$build/tavik/tavik"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
export XDG_CACHE_HOME="$work/cache"
cd "$work"

# The fastest and the median of $runs runs of the command, wall and CPU time (the child's user and system
# time, from wait4).
timed() {
  python3 - "$runs" "$@" <<'PYTHON'
import os, statistics, sys, time
runs, command = int(sys.argv[1]), sys.argv[2:]
walls, cpus = [], []
for _ in range(runs):
    start = time.perf_counter()
    with open(os.devnull, "wb") as null:
        pid = os.posix_spawn(command[0], command, os.environ,
                             file_actions=[(os.POSIX_SPAWN_DUP2, null.fileno(), 1),
                                           (os.POSIX_SPAWN_DUP2, null.fileno(), 2)])
        _, _, usage = os.wait4(pid, 0)
    walls.append((time.perf_counter() - start) * 1000)
    cpus.append((usage.ru_utime + usage.ru_stime) * 1000)
print(f"wall fastest {min(walls):.2f} ms, median {statistics.median(walls):.2f} ms; "
      f"CPU fastest {min(cpus):.2f} ms, median {statistics.median(cpus):.2f} ms")
PYTHON
}

ghdl="$(command -v ghdl || true)"
mkdir ghdl-work
# Prints the figure of `tavik analyze ARGS...` and, with GHDL, that of `ghdl -a ARGS...` below it.
compare() {
  local label="$1"
  shift
  echo "$label: $(timed "$tavik" analyze "$@")"
  if [ -n "$ghdl" ]; then
    "$ghdl" -a --std=08 --workdir=ghdl-work "$@" > /dev/null 2>&1 || true
    echo "  ghdl -a: $(timed "$ghdl" -a --std=08 --workdir=ghdl-work "$@")"
  fi
}

cat > logic.vhd <<'VHDL'
library ieee;
use ieee.std_logic_1164.all;
entity logic is
  port (clk, d : in std_logic; q : out std_logic);
end entity logic;
architecture rtl of logic is
begin
  q <= d when rising_edge(clk);
end architecture rtl;
VHDL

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
"$tavik" analyze logic.vhd > /dev/null 2>&1 || true
compare "warm cache, std_logic_1164 only" logic.vhd
"$tavik" analyze small.vhd > /dev/null 2>&1 || true
compare "warm cache, std_logic_1164 and numeric_std" small.vhd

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
"$tavik" analyze project/*.vhd > /dev/null 2>&1 || true
compare "100 generated files, work library rewritten" project/*.vhd
