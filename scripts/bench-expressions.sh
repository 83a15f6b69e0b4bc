#!/usr/bin/env bash
# Measures (Release) the cost of one evaluation of common expressions in a clocked process: a 32-bit
# numeric_std "+" and "=", an integer expression of five operators, `rising_edge(clk)`, a record field read
# and an array element read by a loop index. Each design evaluates its expression 16 times per rising edge
# in a loop; a baseline design runs the same loop with a variable copy in its place. Prints, with jit off
# and eager, the instructions valgrind counts per evaluation above the baseline and the CPU nanoseconds per
# evaluation above it (one run of 200 000 clock periods each, so the times are rough on a loaded machine).
# Usage: bash scripts/bench-expressions.sh; BUILD_DIR (default build/release) names the build folder, which
# is built first when BUILD_DIR is not set.
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/bench-runner-setup.sh

# $1: declarations of the process, $2: the loop's statement, for i in 0 to 15.
write_design() {
  cat <<VHDL
library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
entity tb is
end entity tb;
architecture bench of tb is
  signal clk : std_logic := '0';
  signal seed : integer := 3;
begin
  clk <= not clk after 5 ns;
  process (clk) is
    type pair is record
      low : integer;
      high : integer;
    end record;
    type table is array (0 to 15) of integer;
    variable u : unsigned(31 downto 0) := (others => '0');
    variable limit : unsigned(31 downto 0) := x"7fffffff";
    variable r : pair := (1, 2);
    variable t : table := (others => 5);
    variable a : integer := 7;
    variable b : integer := 3;
    variable c : integer := 9;
    variable x : integer := 0;
    variable n : integer := 0;
    $1
  begin
    if rising_edge(clk) then
      a := seed;
      for i in 0 to 15 loop
        $2
      end loop;
      n := n + x;
    end if;
  end process;
end architecture bench;
VHDL
}

names=(baseline numeric_std integer_five rising_edge record_field array_element)
statements=(
  'x := i;'
  'u := u + 1; if u = limit then x := i; end if;'
  'x := (i + a) * b - i / c + a;'
  'if rising_edge(clk) then x := i; end if;'
  'x := r.high;'
  'x := t(i);'
)

options() {
  echo "{\"format\":2,\"top\":\"tb\",\"websocket\":\"disable\",\"jit\":\"$1\",\"finish-after\":\"$(($2 * 10)) ns\"}"
}

# The instructions valgrind counts in a run of $2 clock periods with jit $1.
instructions() {
  LD_PRELOAD="$work/shim.so" valgrind --tool=cachegrind --cache-sim=no --cachegrind-out-file=/dev/null \
    "$runner" run "$(options "$1" "$2")" 2>&1 > /dev/null | sed -n 's/.*I *refs: *//p' | tr -d ,
}

# The CPU nanoseconds of a run of $2 clock periods with jit $1.
cpu_nanoseconds() {
  /usr/bin/time -f "%U %S" -o times.txt "$runner" run "$(options "$1" "$2")" > /dev/null
  awk '{printf "%d\n", ($1 + $2) * 1e9}' times.txt
}

build_shim
evaluations_short=$((1000 * 16))
evaluations_long=$((200000 * 16))
for index in "${!names[@]}"; do
  name="${names[$index]}"
  mkdir -p "$name"
  (
    cd "$name"
    write_design "" "${statements[$index]}" > "$name.vhd"
    "$tavik" analyze "$name.vhd"
    for jit in off eager; do
      shorter="$(instructions "$jit" 1000)"
      longer="$(instructions "$jit" 2000)"
      echo "$jit $(((longer - shorter) / evaluations_short)) $(cpu_nanoseconds "$jit" 200000)"
    done
  ) > "$name.txt"
done

printf '%-14s %28s %28s\n' "" "jit off" "jit eager"
printf '%-14s %14s %13s %14s %13s\n' "expression" "instructions" "ns" "instructions" "ns"
read -r _ base_off_i base_off_ns < <(sed -n 1p baseline.txt)
read -r _ base_eager_i base_eager_ns < <(sed -n 2p baseline.txt)
for name in "${names[@]:1}"; do
  read -r _ off_i off_ns < <(sed -n 1p "$name.txt")
  read -r _ eager_i eager_ns < <(sed -n 2p "$name.txt")
  printf '%-14s %14d %13.1f %14d %13.1f\n' "$name" $((off_i - base_off_i)) \
    "$(echo "($off_ns - $base_off_ns) / $evaluations_long" | bc -l)" $((eager_i - base_eager_i)) \
    "$(echo "($eager_ns - $base_eager_ns) / $evaluations_long" | bc -l)"
done
