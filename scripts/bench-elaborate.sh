#!/usr/bin/env bash
# Times `tavik-runner run` (Release) on generated designs: a `for generate` chain of N flip-flop stages, each
# an entity instance whose port actuals are indexed by the generate parameter, clocked four times. Two
# stages: `bit`, std_logic ports and one process; `byte`, std_logic_vector ports, a register signal, a
# process and a concurrent assignment. Two more designs: `fanout`, a clock through chains of four ports to N
# processes; `external`, the bit chain beside 1 000 stages read through external names. Prints the
# wall time, the CPU time, the busy time of the `elaborate` span, the slowest design pass and the peak
# memory of each run, for N of 1 000, 10 000 and 100 000 (or the sizes given).
# Usage: bash scripts/bench-elaborate.sh [N...]; BUILD_DIR (default build/release) names the build folder,
# which is built first when BUILD_DIR is not set; DESIGNS (default "bit byte fanout external") the designs.
set -euo pipefail
cd "$(dirname "$0")/.."
sizes=("$@")
[ ${#sizes[@]} -eq 0 ] && sizes=(1000 10000 100000)
source scripts/bench-runner-setup.sh

# A design of $1 bit stages: stage k registers chain(k) into chain(k + 1); the bench reports stage 3 and
# the last stage.
write_bit_design() {
  cat <<VHDL
library ieee;
use ieee.std_logic_1164.all;
entity stage is
  port (clk : in std_logic; d : in std_logic; q : out std_logic);
end entity stage;
architecture rtl of stage is
begin
  process (clk) is
  begin
    if rising_edge(clk) then
      q <= d;
    end if;
  end process;
end architecture rtl;

library ieee;
use ieee.std_logic_1164.all;
entity tb is
end entity tb;
architecture bench of tb is
  constant N : natural := $1;
  signal chain : std_logic_vector(0 to N) := (others => '0');
  signal clk : std_logic := '0';
begin
  stages : for k in 0 to N - 1 generate
    u : entity work.stage port map (clk => clk, d => chain(k), q => chain(k + 1));
  end generate;
  process is
  begin
    chain(0) <= '1';
    for cycle in 1 to 4 loop
      clk <= '1';
      wait for 5 ns;
      clk <= '0';
      wait for 5 ns;
    end loop;
    report "stage 3 " & std_logic'image(chain(3)) & ", last stage " & std_logic'image(chain(N));
    wait;
  end process;
end architecture bench;
VHDL
}

# A design of $1 byte stages: stage k registers chain(k) in a signal of its own and drives chain(k + 1)
# with it; the bench reports stage 3 and the last stage.
write_byte_design() {
  cat <<VHDL
library ieee;
use ieee.std_logic_1164.all;
entity stage is
  port (clk, rst : in std_logic; d : in std_logic_vector(7 downto 0); q : out std_logic_vector(7 downto 0));
end entity stage;
architecture rtl of stage is
  signal r : std_logic_vector(7 downto 0) := (others => '0');
begin
  process (clk) is
  begin
    if rising_edge(clk) then
      if rst = '1' then
        r <= (others => '0');
      else
        r <= d;
      end if;
    end if;
  end process;
  q <= r;
end architecture rtl;

library ieee;
use ieee.std_logic_1164.all;
entity tb is
end entity tb;
architecture bench of tb is
  constant N : natural := $1;
  type word_array is array (0 to N) of std_logic_vector(7 downto 0);
  signal chain : word_array := (others => (others => '0'));
  signal clk, rst : std_logic := '0';
begin
  stages : for k in 0 to N - 1 generate
    u : entity work.stage port map (clk => clk, rst => rst, d => chain(k), q => chain(k + 1));
  end generate;
  process is
  begin
    chain(0) <= x"a5";
    for cycle in 1 to 4 loop
      clk <= '1';
      wait for 5 ns;
      clk <= '0';
      wait for 5 ns;
    end loop;
    report "stage 3 " & to_hstring(chain(3)) & ", last stage " & to_hstring(chain(N));
    wait;
  end process;
end architecture bench;
VHDL
}

# A design of a clock fanned out to $1 processes, each at the end of a chain of four port links: instance
# k of a self-instantiating entity passes its clock in port down four levels to a process; the bench
# reports the first and the last reader.
write_fanout_design() {
  cat <<VHDL
library ieee;
use ieee.std_logic_1164.all;
entity hop is
  generic (depth : natural);
  port (clk : in std_logic; q : out std_logic);
end entity hop;
architecture rtl of hop is
begin
  deeper : if depth > 0 generate
    u : entity work.hop generic map (depth => depth - 1) port map (clk => clk, q => q);
  end generate;
  reader : if depth = 0 generate
    process (clk) is
    begin
      if rising_edge(clk) then
        q <= '1';
      end if;
    end process;
  end generate;
end architecture rtl;

library ieee;
use ieee.std_logic_1164.all;
entity tb is
end entity tb;
architecture bench of tb is
  constant N : natural := $1;
  signal seen : std_logic_vector(0 to N - 1) := (others => '0');
  signal clk : std_logic := '0';
begin
  readers : for k in 0 to N - 1 generate
    u : entity work.hop generic map (depth => 4) port map (clk => clk, q => seen(k));
  end generate;
  process is
  begin
    for cycle in 1 to 4 loop
      clk <= '1';
      wait for 5 ns;
      clk <= '0';
      wait for 5 ns;
    end loop;
    report "first reader " & std_logic'image(seen(0)) & ", last reader " & std_logic'image(seen(N - 1));
    wait;
  end process;
end architecture bench;
VHDL
}

# The bit design of $1 stages beside 1 000 named stages, each read through an external name: the concurrent
# assignment j, after the stages, copies the q port of stage pj, `<<signal .tb.pj.q : std_logic>>`, into a
# signal of the bench.
write_external_design() {
  write_bit_design "$1" | sed -e '/^architecture bench of tb is/,$d'
  echo "architecture bench of tb is"
  echo "  constant N : natural := $1;"
  echo "  signal chain : std_logic_vector(0 to N) := (others => '0');"
  echo "  signal seen : std_logic_vector(0 to 999) := (others => '0');"
  echo "  signal clk : std_logic := '0';"
  echo "begin"
  echo "  stages : for k in 0 to N - 1 generate"
  echo "    u : entity work.stage port map (clk => clk, d => chain(k), q => chain(k + 1));"
  echo "  end generate;"
  for j in $(seq 0 999); do echo "  p$j : entity work.stage port map (clk => clk, d => chain($((j % 4))), q => open);"; done
  for j in $(seq 0 999); do echo "  seen($j) <= <<signal .tb.p$j.q : std_logic>>;"; done
  cat <<VHDL
  process is
  begin
    chain(0) <= '1';
    for cycle in 1 to 4 loop
      clk <= '1';
      wait for 5 ns;
      clk <= '0';
      wait for 5 ns;
    end loop;
    report "probe 0 " & std_logic'image(seen(0)) & ", probe 3 " & std_logic'image(seen(3));
    wait;
  end process;
end architecture bench;
VHDL
}

for design in ${DESIGNS:-bit byte fanout external}; do
  for n in "${sizes[@]}"; do
    mkdir -p "$design-$n"
    (
      cd "$design-$n"
      "write_${design}_design" "$n" > tb.vhd
      "$tavik" analyze tb.vhd
      TAVIK_RUNNER_LOG_LEVEL=info,tavik_runner::opt=debug NO_COLOR=1 /usr/bin/time -v "$runner" run \
        '{"format":2,"top":"tb","websocket":"disable","jit":"off"}' > out.txt 2> err.txt || {
        echo "$design $n: the run failed"
        tail -5 err.txt
        exit 1
      }
      wall="$(sed -n 's/.*Elapsed (wall clock) time (h:mm:ss or m:ss): //p' err.txt)"
      user="$(sed -n 's/.*User time (seconds): //p' err.txt)"
      system="$(sed -n 's/.*System time (seconds): //p' err.txt)"
      peak="$(sed -n 's/.*Maximum resident set size (kbytes): //p' err.txt)"
      elaborate="$(sed -n 's/.*run:elaborate: tavik_runner: close time.busy=\([0-9]*\)us.*/\1/p' err.txt)"
      slowest="$(sed -n 's/.*design pass statistics pass=\([a-z-]*\) .* micros=\([0-9]*\) .*/\2 \1/p' err.txt |
        sort -n | tail -1)"
      echo "$design $n: wall $wall, CPU ${user}s user ${system}s system, elaborate $((elaborate / 1000)) ms," \
        "slowest pass ${slowest#* } $((${slowest%% *} / 1000)) ms, peak $((peak / 1024)) MiB"
    )
  done
done
