#!/usr/bin/env bash
# Times `tavik-runner run` (Release) with `jit` off, on and eager on generated designs of many small RTL
# processes: `cells`, N instances of one entity whose clocked process keeps an integer variable across its
# wait and drives it onto its own element of an array signal, clocked for 200 us; `vectors`, N/5 instances
# whose process computes on `unsigned(31 downto 0)` and 64-element `std_logic_vector` variables with
# numeric_std "*" and "+" and std_logic_1164 "and". Prints the CPU and wall time of each run, for N of 1 000
# and 10 000 (or the sizes given).
# `bash scripts/bench-jit.sh designs [NAME...]` times instead designs of the corpus, each run made longer by
# the edit of its stimulus listed below (about 1 to 2 s interpreted): with farm-bench on the path, `on` and
# `eager` each against `off` in turn (`RUNS` runs each, default 3), printing the median CPU seconds and the
# median ratio; else one run of each mode.
# Usage: bash scripts/bench-jit.sh [N...] or bash scripts/bench-jit.sh designs [NAME...]; BUILD_DIR (default build/release) names the build folder, which is
# built first when BUILD_DIR is not set.
set -euo pipefail
cd "$(dirname "$0")/.."
corpus="$PWD/tavik-runner/elaboration/tests/designs"
on_corpus=0
if [ "${1:-}" = designs ]; then
  on_corpus=1
  shift
fi
sizes=("$@")
[ ${#sizes[@]} -eq 0 ] && [ "$on_corpus" = 0 ] && sizes=(1000 10000)
source scripts/bench-runner-setup.sh

# Each corpus design and the sed script that lengthens its run.
lengthened() {
  cat <<'TABLE'
hw_sync_fifo_fwft_almost_flags|s/for cycle in 0 to 119 loop/for cycle in 0 to 399999 loop/;s/to_unsigned(next_value, 10)/to_unsigned(next_value mod 1024, 10)/;s/model.push(next_value)/model.push(next_value mod 1024)/
ip_tmds_encoder_decoder_dc_balance|s/299/99999/g
soc_ahb_lite_sram_random_scoreboard|s/for n in 0 to 59 loop/for n in 0 to 39999 loop/
ip_crc_scrambler_generic_poly|s/0 to 63/0 to 199999/g
ip_nco_ufixed_sigma_delta|s/for i in 1 to 100 loop/for i in 1 to 19999 loop/
hw_lfsr_prbs_checker_generics|s/wait for 4100 ns;/wait for 1500 us;/
soc_video_timing_generics_counts|s/wait for 12 us;/wait for 8000 us;/
soc_dma_descriptor_chain_arbiter|s/wait until irq = '1' for 5 us;/wait for 5000 us;/
soc_stack_cpu_dual_stacks_records|s/e(lit(10)); e(call(SUM));/e(lit(30000)); e(call(SUM));/;s/for 20 us;/for 50 ms;/
rtl_float32_mac_compare|s/stimulus(i)/stimulus(1 + i mod 5)/g;s/for i in stimulus'range loop/for i in 0 to 9999 loop/;s/report "step "/if i mod 1000 = 0 then report "step "/;s/ \& " gt " \& std_logic'image(gt);/ \& " gt " \& std_logic'image(gt); end if;/
hw_cordic_rotation_generate_stages|s/finished <= true;/wait for 600 us; finished <= true;/
soc_eth_crc32_parallel_byte_lanes|s/constant MSG : string := "123456789";/constant MSG : string := "123456789" \& (1 to 60000 => 'x');/
TABLE
}

# A script that runs the design in the current folder with jit mode $1, for farm-bench to start.
mode_script() {
  printf '#!/bin/sh\nexec "%s" run '"'"'{"format":2,"top":"tb","websocket":"disable","jit":"%s"}'"'"'\n' \
    "$runner" "$1" > "run-$1.sh"
  chmod +x "run-$1.sh"
}

# The median CPU seconds of A and B and their median ratio in a farm-bench report.
medians() {
  awk '/^A cpu s/ { a = $5 } /^B cpu s/ { b = $5 } /^A\/B cpu/ { r = $3 } END { printf "%6.3f s, off %6.3f s, ratio %.3f", a, b, r }'
}

if [ "$on_corpus" = 1 ]; then
  lengthened | while IFS='|' read -r name edit; do
    [ ${#sizes[@]} -gt 0 ] && [[ " ${sizes[*]} " != *" $name "* ]] && continue
    mkdir -p "$name"
    (
      cd "$name"
      sed "$edit" "$corpus/$name.vhd" > tb.vhd
      "$tavik" analyze tb.vhd
      for mode in off on eager; do mode_script "$mode"; done
      if command -v farm-bench > /dev/null; then
        for mode in on eager; do
          printf '%-40s jit %-5s %s\n' "$name" "$mode" \
            "$(farm-bench -n "${RUNS:-3}" --timeout 600 --vs ./run-off.sh -- "./run-$mode.sh" | medians)"
        done
      else
        for mode in off on eager; do
          /usr/bin/time -f "$name jit $mode cpu %U+%S s" "./run-$mode.sh" > /dev/null 2> run.err || true
          tail -n 1 run.err
        done
      fi
    )
  done
  exit 0
fi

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
