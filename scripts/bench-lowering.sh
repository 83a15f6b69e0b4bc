#!/usr/bin/env bash
# Measures (Release) what lowering costs and what its code costs to run. First, on a `for generate` of N
# instances of one entity (a clocked process calling a function of the architecture, a concurrent
# assignment), the "lowering statistics" of the run: the process statements lowered (shared or not), the
# process functions and subprogram bodies lowered for them, and the microseconds spent, in all and per
# statement or body, for N of 1 000, 10 000 and 100 000 (or the sizes given); lowering is linear in N when
# the time per statement stays flat. Second, the instructions valgrind counts per activation of three hot
# shapes, with jit off and eager: `add`, a clocked process adding 1 to an `unsigned(31 downto 0)` signal
# with numeric_std "+"; `records`, a loop over an array of eight records; `textio`, WRITE of a string and
# an integer and WRITELINE to a file. An activation is one clock period (the rising edge that does the work
# and the falling edge that only tests it), above a baseline design that runs the clock alone; two runs of
# 1 000 and 2 000 periods cancel the start-up.
# Usage: bash scripts/bench-lowering.sh [N...]; BUILD_DIR (default build/release) names the build folder,
# which is built first when BUILD_DIR is not set; SHAPES=0 skips the hot shapes.
set -euo pipefail
cd "$(dirname "$0")/.."
sizes=("$@")
[ ${#sizes[@]} -eq 0 ] && sizes=(1000 10000 100000)
source scripts/bench-runner-setup.sh

# $1 instances of a cell registering the mix of its input and its register; the bench reports the last.
write_instances_design() {
  cat <<VHDL
library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
entity cell is
  port (clk : in std_logic; d : in std_logic_vector(7 downto 0); q : out std_logic_vector(7 downto 0));
end entity cell;
architecture rtl of cell is
  signal r : unsigned(7 downto 0) := (others => '0');
  function mix(a, b : unsigned(7 downto 0)) return unsigned is
  begin
    return (a xor b) + 1;
  end function mix;
begin
  process (clk) is
    variable count : natural := 0;
  begin
    if rising_edge(clk) then
      r <= mix(r, unsigned(d));
      count := count + 1;
    end if;
  end process;
  q <= std_logic_vector(r);
end architecture rtl;

library ieee;
use ieee.std_logic_1164.all;
entity tb is
end entity tb;
architecture bench of tb is
  constant N : natural := $1;
  type word_array is array (0 to N) of std_logic_vector(7 downto 0);
  signal chain : word_array := (others => (others => '0'));
  signal clk : std_logic := '0';
begin
  cells : for k in 0 to N - 1 generate
    u : entity work.cell port map (clk => clk, d => chain(k), q => chain(k + 1));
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
    report "last cell " & to_hstring(chain(N));
    wait;
  end process;
end architecture bench;
VHDL
}

# A design whose clock, toggled every 5 ns, wakes the process of declarations $1 and statements $2 (the
# rising edge's work); $3 names the libraries it uses.
write_shape_design() {
  cat <<VHDL
library ieee;
use ieee.std_logic_1164.all;
$3
entity tb is
end entity tb;
architecture bench of tb is
  signal clk : std_logic := '0';
  signal count : unsigned(31 downto 0) := (others => '0');
  signal total : integer := 0;
begin
  clk <= not clk after 5 ns;
VHDL
  if [ -n "$2" ]; then
    cat <<VHDL
  process (clk) is
    $1
  begin
    if rising_edge(clk) then
      $2
    end if;
  end process;
VHDL
  fi
  echo "end architecture bench;"
}

shapes=(baseline add records textio)
shape_declarations=(
  ''
  ''
  'type entry is record
      key : integer;
      weight : integer;
    end record;
    type table is array (0 to 7) of entry;
    variable t : table := (others => (0, 1));
    variable sum : integer;'
  'file f : text open write_mode is "out.txt";
    variable l : line;
    variable n : integer := 0;'
)
shape_statements=(
  ''
  'count <= count + 1;'
  'sum := 0;
      for i in t'"'"'range loop
        t(i).key := (t(i).key + t(i).weight) mod 1000;
        sum := sum + t(i).key;
      end loop;
      total <= sum;'
  'n := n + 1;
      write(l, string'"'"'("n = "));
      write(l, n);
      writeline(f, l);'
)
shape_libraries='use ieee.numeric_std.all;
use std.textio.all;'

echo "lowering: process statements (shared or not), functions lowered, microseconds"
printf '%-8s %10s %10s %12s %12s %8s %12s %12s %12s\n' N statements functions "process us" "us/statement" bodies \
  "body us" "us/body" "elaborate ms"
for n in "${sizes[@]}"; do
  mkdir -p "instances-$n"
  (
    cd "instances-$n"
    write_instances_design "$n" > tb.vhd
    "$tavik" analyze tb.vhd
    TAVIK_RUNNER_LOG_LEVEL=info,tavik_runner::lowering=debug NO_COLOR=1 "$runner" run \
      '{"format":2,"top":"tb","websocket":"disable","jit":"off"}' > out.txt 2> err.txt || {
      echo "$n: the run failed"
      tail -5 err.txt
      exit 1
    }
    field() { sed -n "s/.*lowering statistics.* $1=\([0-9]*\).*/\1/p" err.txt; }
    statements="$(field process_statements)"
    functions="$(field process_functions)"
    process_us="$(field process_micros)"
    bodies="$(field subprogram_bodies)"
    body_us="$(field subprogram_micros)"
    elaborate="$(sed -n 's/.*run:elaborate: tavik_runner: close time.busy=\([0-9]*\)us.*/\1/p' err.txt)"
    printf '%-8s %10d %10d %12d %12.2f %8d %12d %12.2f %12d\n' "$n" "$statements" "$functions" "$process_us" \
      "$(echo "$process_us / $statements" | bc -l)" "$bodies" "$body_us" \
      "$(echo "$body_us / ($bodies + ($bodies == 0))" | bc -l)" $((elaborate / 1000))
  )
done

[ "${SHAPES:-1}" = 0 ] && exit 0

options() {
  echo "{\"format\":2,\"top\":\"tb\",\"websocket\":\"disable\",\"jit\":\"$1\",\"finish-after\":\"$(($2 * 10)) ns\"}"
}

# The instructions valgrind counts in a run of $2 clock periods with jit $1.
instructions() {
  LD_PRELOAD="$work/shim.so" valgrind --tool=cachegrind --cache-sim=no --cachegrind-out-file=/dev/null \
    "$runner" run "$(options "$1" "$2")" 2>&1 > /dev/null | sed -n 's/.*I *refs: *//p' | tr -d ,
}

build_shim
for index in "${!shapes[@]}"; do
  name="${shapes[$index]}"
  mkdir -p "$name"
  (
    cd "$name"
    write_shape_design "${shape_declarations[$index]}" "${shape_statements[$index]}" "$shape_libraries" \
      > "$name.vhd"
    "$tavik" analyze "$name.vhd"
    for jit in off eager; do
      shorter="$(instructions "$jit" 1000)"
      longer="$(instructions "$jit" 2000)"
      echo "$(((longer - shorter) / 1000))"
    done
  ) > "$name.txt"
done

echo
echo "instructions per activation above the clock alone"
printf '%-10s %10s %10s\n' shape "jit off" "jit eager"
base_off="$(sed -n 1p baseline.txt)"
base_eager="$(sed -n 2p baseline.txt)"
for name in "${shapes[@]:1}"; do
  printf '%-10s %10d %10d\n' "$name" $(($(sed -n 1p "$name.txt") - base_off)) \
    $(($(sed -n 2p "$name.txt") - base_eager))
done
