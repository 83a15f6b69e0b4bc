#!/usr/bin/env bash
# Times `tavik-runner run` (Release) with `jit` off, on and eager on generated designs of many small RTL
# processes: `cells`, N instances of one entity whose clocked process keeps an integer variable across its
# wait and drives it onto its own element of an array signal, clocked for 200 us; `vectors`, N/5 instances
# whose process computes on `unsigned(31 downto 0)` and 64-element `std_logic_vector` variables with
# numeric_std "*" and "+" and std_logic_1164 "and". Prints the CPU and wall time of each run, for N of 1 000
# and 10 000 (or the sizes given).
# Usage: bash scripts/bench-jit.sh [N...]; BUILD_DIR (default build/release) names the build folder, which is
# built first when BUILD_DIR is not set.
set -euo pipefail
cd "$(dirname "$0")/.."
sizes=("$@")
[ ${#sizes[@]} -eq 0 ] && sizes=(1000 10000)
source scripts/bench-runner-setup.sh

# $1 cells clocked for $2 microseconds; the bench reports the sum of their values.
write_cells_design() {
  cat <<VHDL
library ieee;
use ieee.std_logic_1164.all;
entity cell is
  port (clk : in std_logic; seed : in integer; q : out integer);
end entity cell;
architecture rtl of cell is
begin
  process (clk) is
    variable acc : integer := 0;
  begin
    if rising_edge(clk) then
      acc := (acc * 3 + seed) mod 1021;
      q <= acc;
    end if;
  end process;
end architecture rtl;

library ieee;
use ieee.std_logic_1164.all;
entity tb is
end entity tb;
architecture bench of tb is
  constant N : natural := $1;
  type ints is array (0 to N - 1) of integer;
  signal clk : std_logic := '0';
  signal q : ints;
begin
  clk <= not clk after 5 ns when now < $2 us;
  cells : for i in 0 to N - 1 generate
    u : entity work.cell port map (clk => clk, seed => i, q => q(i));
  end generate;
  process is
    variable total : integer := 0;
  begin
    wait for $2 us;
    for i in 0 to N - 1 loop
      total := total + q(i);
    end loop;
    report "total " & integer'image(total);
    wait;
  end process;
end architecture bench;
VHDL
}

# $1 vector cells clocked for $2 microseconds; the bench reports how many result bits are '1'.
write_vectors_design() {
  cat <<VHDL
library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
entity cell is
  generic (SEED : natural);
  port (clk : in std_logic; q : out std_logic_vector(63 downto 0));
end entity cell;
architecture rtl of cell is
begin
  process (clk) is
    constant K : unsigned(31 downto 0) := to_unsigned(SEED, 32);
    variable acc : unsigned(31 downto 0) := (others => '0');
    variable wide : unsigned(63 downto 0);
    variable mask : std_logic_vector(63 downto 0) := (others => '1');
  begin
    if rising_edge(clk) then
      wide := acc * K;
      acc := wide(31 downto 0) + K;
      mask := mask and std_logic_vector(wide);
      q <= mask;
    end if;
  end process;
end architecture rtl;

library ieee;
use ieee.std_logic_1164.all;
entity tb is
end entity tb;
architecture bench of tb is
  constant N : natural := $1;
  type words is array (0 to N - 1) of std_logic_vector(63 downto 0);
  signal clk : std_logic := '0';
  signal q : words;
begin
  clk <= not clk after 5 ns when now < $2 us;
  cells : for i in 0 to N - 1 generate
    u : entity work.cell generic map (SEED => 7919 * i + 1) port map (clk => clk, q => q(i));
  end generate;
  process is
    variable ones : natural := 0;
  begin
    wait for $2 us;
    for i in 0 to N - 1 loop
      for b in 0 to 63 loop
        if q(i)(b) = '1' then
          ones := ones + 1;
        end if;
      end loop;
    end loop;
    report "ones " & integer'image(ones);
    wait;
  end process;
end architecture bench;
VHDL
}

run() {
  local name="$1" n="$2" mode="$3"
  /usr/bin/time -f "%U %S %e" "$runner" run \
    "{\"format\":2,\"top\":\"tb\",\"websocket\":\"disable\",\"jit\":\"$mode\"}" > /dev/null 2> run.err
  tail -n 1 run.err | awk -v name="$name" -v n="$n" -v mode="$mode" \
    '{ printf "%-8s N=%-6s jit %-5s cpu %6.2f s  wall %6.2f s\n", name, n, mode, $1 + $2, $3 }'
  grep -o 'report note): [^(]*' run.err | head -n 1
}

for n in "${sizes[@]}"; do
  micro=$((200000 / n))
  write_cells_design "$n" "$micro" > cells.vhd
  "$tavik" analyze cells.vhd
  for mode in off on eager; do run cells "$n" "$mode"; done
  write_vectors_design "$((n / 5))" "$micro" > vectors.vhd
  "$tavik" analyze vectors.vhd
  for mode in off on eager; do run vectors "$((n / 5))" "$mode"; done
done
