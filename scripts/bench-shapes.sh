#!/usr/bin/env bash
# Peak memory and CPU of `tavik analyze` and `tavik-runner run` (Release, interpreter and native code) on
# generated designs of shapes that users write, beside GHDL's (`ghdl -a`, `ghdl --elab-run`) when it is
# installed:
#   ram_signal    a RAM of 2**RAM_BITS words (RAM_BITS default 20) of std_logic_vector(31 downto 0) as a
#                 signal, written and read on 1 000 clock cycles: both simulators take some 350 bytes a bit,
#                 about 12 GB at 2**20 words;
#   ram_variable  the same RAM as a process variable;
#   ram_shared    the same RAM in a shared variable of a protected type;
#   grid          a 64 x 64 array of register instances made by two nested generates, 1 000 cycles;
#   shift         a chain of 4 096 instances each rotating a std_logic_vector(15 downto 0) port by one
#                 place into the next, made by one generate, 1 000 cycles;
#   counters      4 096 counter instances with numeric_std unsigned ports, an enable and a synchronous
#                 reset, each adding its own step, 1 000 cycles;
#   record_ports  2 048 register instances of a record port of an unsigned word, a valid flag and a
#                 tag, in a chain, 1 000 cycles;
#   bus_pipeline  512 stages of an array port of two records of an unsigned(31 downto 0) address, a
#                 std_logic_vector(63 downto 0) word and a valid flag, in a chain, each lane taking a new
#                 address when valid, 1 000 cycles;
#   deep          a chain of 50 nested instances passing a 32-bit bus in and out through their ports;
#   processes     10 000 processes each waiting on a clock, 1 000 cycles;
#   records       a pipeline of 64 stages of a record of a word, a valid flag and a tag, 10 000 cycles.
# Usage: bash scripts/bench-shapes.sh [SHAPE...]; BUILD_DIR (default build/release) names the build folder,
# which is built first when BUILD_DIR is not set; JIT (default "off on") the native-code settings to run.
set -euo pipefail
cd "$(dirname "$0")/.."
shapes=("$@")
RAM_BITS="${RAM_BITS:-20}"
[ ${#shapes[@]} -eq 0 ] &&
  shapes=(ram_signal ram_variable ram_shared grid shift counters record_ports bus_pipeline deep processes
    records)
source scripts/bench-runner-setup.sh

clock_bench() {  # $1: cycles; the clock and a cycle counter of the bench
  cat <<VHDL
  clocking : process is
  begin
    for cycle in 1 to $1 loop
      clk <= '1';
      wait for 5 ns;
      clk <= '0';
      wait for 5 ns;
    end loop;
    wait;
  end process;
VHDL
}

write_ram_signal() {
  cat <<VHDL
library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
entity tb is
end entity tb;
architecture bench of tb is
  type ram_type is array (0 to 2**$RAM_BITS - 1) of std_logic_vector(31 downto 0);
  signal ram : ram_type := (others => (others => '0'));
  signal clk : std_logic := '0';
  signal sum : unsigned(31 downto 0) := (others => '0');
begin
$(clock_bench 1000)
  port_a : process (clk) is
    variable address : natural := 0;
  begin
    if rising_edge(clk) then
      ram(address) <= std_logic_vector(to_unsigned(address, 32));
      sum <= sum + unsigned(ram((address + 2**$((RAM_BITS - 1))) mod 2**$RAM_BITS));
      address := (address + 1021) mod 2**$RAM_BITS;
    end if;
  end process;
  finish : process is
  begin
    wait for 10000 ns;
    report "sum " & to_hstring(sum) & ", word 1021 " & to_hstring(ram(1021));
    wait;
  end process;
end architecture bench;
VHDL
}

write_ram_variable() {
  cat <<VHDL
library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
entity tb is
end entity tb;
architecture bench of tb is
  type ram_type is array (0 to 2**$RAM_BITS - 1) of std_logic_vector(31 downto 0);
  signal clk : std_logic := '0';
  signal sum : unsigned(31 downto 0) := (others => '0');
begin
$(clock_bench 1000)
  port_a : process (clk) is
    variable ram : ram_type := (others => (others => '0'));
    variable address : natural := 0;
  begin
    if rising_edge(clk) then
      ram(address) := std_logic_vector(to_unsigned(address, 32));
      sum <= sum + unsigned(ram((address + 2**$((RAM_BITS - 1))) mod 2**$RAM_BITS)) + unsigned(ram(address));
      address := (address + 1021) mod 2**$RAM_BITS;
    end if;
  end process;
  finish : process is
  begin
    wait for 10000 ns;
    report "sum " & to_hstring(sum);
    wait;
  end process;
end architecture bench;
VHDL
}

write_ram_shared() {
  cat <<VHDL
library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
package memory is
  type ram_type is array (0 to 2**$RAM_BITS - 1) of std_logic_vector(31 downto 0);
  type ram is protected
    procedure write (address : natural; word : std_logic_vector(31 downto 0));
    impure function read (address : natural) return std_logic_vector;
  end protected ram;
end package memory;
package body memory is
  type ram is protected body
    variable words : ram_type := (others => (others => '0'));
    procedure write (address : natural; word : std_logic_vector(31 downto 0)) is
    begin
      words(address) := word;
    end procedure write;
    impure function read (address : natural) return std_logic_vector is
    begin
      return words(address);
    end function read;
  end protected body ram;
end package body memory;

library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
use work.memory.all;
entity tb is
end entity tb;
architecture bench of tb is
  shared variable mem : ram;
  signal clk : std_logic := '0';
  signal sum : unsigned(31 downto 0) := (others => '0');
begin
$(clock_bench 1000)
  writer : process (clk) is
    variable address : natural := 0;
  begin
    if rising_edge(clk) then
      mem.write(address, std_logic_vector(to_unsigned(address, 32)));
      address := (address + 1021) mod 2**$RAM_BITS;
    end if;
  end process;
  reader : process (clk) is
    variable address : natural := 2**$((RAM_BITS - 1));
  begin
    if rising_edge(clk) then
      sum <= sum + unsigned(mem.read(address));
      address := (address + 1021) mod 2**$RAM_BITS;
    end if;
  end process;
  finish : process is
  begin
    wait for 10000 ns;
    report "sum " & to_hstring(sum) & ", word 1021 " & to_hstring(mem.read(1021));
    wait;
  end process;
end architecture bench;
VHDL
}

write_grid() {
  cat <<VHDL
library ieee;
use ieee.std_logic_1164.all;
entity cell is
  port (clk, rst : in std_logic; d : in std_logic_vector(7 downto 0); q : out std_logic_vector(7 downto 0));
end entity cell;
architecture rtl of cell is
begin
  process (clk) is
  begin
    if rising_edge(clk) then
      if rst = '1' then
        q <= (others => '0');
      else
        q <= d;
      end if;
    end if;
  end process;
end architecture rtl;

library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
entity tb is
end entity tb;
architecture bench of tb is
  type row_type is array (0 to 64) of std_logic_vector(7 downto 0);
  type grid_type is array (0 to 63) of row_type;
  signal grid : grid_type := (others => (others => (others => '0')));
  signal clk, rst : std_logic := '0';
begin
$(clock_bench 1000)
  rows : for r in 0 to 63 generate
    grid(r)(0) <= std_logic_vector(to_unsigned(r, 8));
    columns : for c in 0 to 63 generate
      u : entity work.cell port map (clk => clk, rst => rst, d => grid(r)(c), q => grid(r)(c + 1));
    end generate;
  end generate;
  finish : process is
  begin
    wait for 10000 ns;
    report "row 5 " & to_hstring(grid(5)(64)) & ", row 63 " & to_hstring(grid(63)(64));
    wait;
  end process;
end architecture bench;
VHDL
}

write_shift() {
  cat <<VHDL
library ieee;
use ieee.std_logic_1164.all;
entity rotator is
  port (clk, rst : in std_logic; d : in std_logic_vector(15 downto 0); q : out std_logic_vector(15 downto 0));
end entity rotator;
architecture rtl of rotator is
begin
  process (clk) is
  begin
    if rising_edge(clk) then
      if rst = '1' then
        q <= (others => '0');
      else
        q <= d(14 downto 0) & d(15);
      end if;
    end if;
  end process;
end architecture rtl;

library ieee;
use ieee.std_logic_1164.all;
entity tb is
end entity tb;
architecture bench of tb is
  constant N : natural := 4096;
  type chain_type is array (0 to N) of std_logic_vector(15 downto 0);
  signal chain : chain_type := (others => (others => '0'));
  signal clk, rst : std_logic := '0';
begin
$(clock_bench 1000)
  source : process (clk) is
  begin
    if rising_edge(clk) then
      chain(0) <= not chain(0)(14 downto 0) & chain(0)(15);
    end if;
  end process;
  stages : for k in 0 to N - 1 generate
    u : entity work.rotator port map (clk => clk, rst => rst, d => chain(k), q => chain(k + 1));
  end generate;
  finish : process is
  begin
    wait for 10000 ns;
    report "stage 100 " & to_hstring(chain(100)) & ", last " & to_hstring(chain(N));
    wait;
  end process;
end architecture bench;
VHDL
}

write_counters() {
  cat <<VHDL
library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
entity counter is
  port (clk, rst, en : in std_logic; step : in unsigned(7 downto 0); q : out unsigned(15 downto 0));
end entity counter;
architecture rtl of counter is
  signal count : unsigned(15 downto 0) := (others => '0');
begin
  process (clk) is
  begin
    if rising_edge(clk) then
      if rst = '1' then
        count <= (others => '0');
      elsif en = '1' then
        count <= count + step;
      end if;
    end if;
  end process;
  q <= count;
end architecture rtl;

library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
entity tb is
end entity tb;
architecture bench of tb is
  constant N : natural := 4096;
  type step_array is array (0 to N - 1) of unsigned(7 downto 0);
  type count_array is array (0 to N - 1) of unsigned(15 downto 0);
  signal steps : step_array;
  signal counts : count_array;
  signal clk, rst, en : std_logic := '0';
begin
$(clock_bench 1000)
  en <= '1' after 20 ns;
  counters : for k in 0 to N - 1 generate
    steps(k) <= to_unsigned(k mod 256, 8);
    u : entity work.counter port map (clk => clk, rst => rst, en => en, step => steps(k), q => counts(k));
  end generate;
  finish : process is
  begin
    wait for 10000 ns;
    report "counter 5 " & to_hstring(counts(5)) & ", last " & to_hstring(counts(N - 1));
    wait;
  end process;
end architecture bench;
VHDL
}

write_record_ports() {
  cat <<VHDL
library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
package flits is
  type flit is record
    data : unsigned(15 downto 0);
    valid : std_logic;
    tag : natural range 0 to 255;
  end record flit;
  type flit_array is array (natural range <>) of flit;
end package flits;

library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
use work.flits.all;
entity hop is
  port (clk, rst : in std_logic; d : in flit; q : out flit);
end entity hop;
architecture rtl of hop is
begin
  process (clk) is
  begin
    if rising_edge(clk) then
      if rst = '1' then
        q <= (data => (others => '0'), valid => '0', tag => 0);
      else
        q <= d;
      end if;
    end if;
  end process;
end architecture rtl;

library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
use work.flits.all;
entity tb is
end entity tb;
architecture bench of tb is
  constant N : natural := 2048;
  signal hops : flit_array(0 to N) := (others => (data => (others => '0'), valid => '0', tag => 0));
  signal clk, rst : std_logic := '0';
begin
$(clock_bench 1000)
  source : process (clk) is
    variable count : natural := 0;
  begin
    if rising_edge(clk) then
      count := count + 1;
      hops(0) <= (data => to_unsigned(count mod 65536, 16), valid => '1', tag => count mod 256);
    end if;
  end process;
  chain : for k in 0 to N - 1 generate
    u : entity work.hop port map (clk => clk, rst => rst, d => hops(k), q => hops(k + 1));
  end generate;
  finish : process is
  begin
    wait for 10000 ns;
    report "hop 100 " & to_hstring(hops(100).data) & " tag " & integer'image(hops(100).tag);
    wait;
  end process;
end architecture bench;
VHDL
}

write_bus_pipeline() {
  cat <<VHDL
library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
package buses is
  type bus_t is record
    addr : unsigned(31 downto 0);
    data : std_logic_vector(63 downto 0);
    valid : std_logic;
  end record bus_t;
  constant idle : bus_t := (addr => (others => '0'), data => (others => '0'), valid => '0');
  type bus_array is array (natural range <>) of bus_t;
  type bus_matrix is array (natural range <>) of bus_array(0 to 1);
end package buses;

library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
use work.buses.all;
entity stage is
  port (clk, rst : in std_logic; d : in bus_array; q : out bus_array);
end entity stage;
architecture rtl of stage is
begin
  process (clk) is
  begin
    if rising_edge(clk) then
      if rst = '1' then
        q <= (q'range => idle);
      else
        for lane in d'range loop
          if d(lane).valid = '1' then
            q(lane) <= (addr => d(lane).addr + 8, data => d(lane).data, valid => '1');
          else
            q(lane) <= d(lane);
          end if;
        end loop;
      end if;
    end if;
  end process;
end architecture rtl;

library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
use work.buses.all;
entity tb is
end entity tb;
architecture bench of tb is
  constant N : natural := 512;
  signal stages : bus_matrix(0 to N) := (others => (others => idle));
  signal clk, rst : std_logic := '0';
begin
$(clock_bench 1000)
  source : process (clk) is
    variable count : natural := 0;
    variable lanes : bus_array(0 to 1);
  begin
    if rising_edge(clk) then
      count := count + 1;
      lanes(0) := (addr => to_unsigned(count, 32), data => std_logic_vector(to_unsigned(count, 64)),
                   valid => '1');
      lanes(1) := (addr => to_unsigned(4 * count, 32), data => (others => '1'), valid => '0');
      if count mod 3 = 0 then
        lanes(0).valid := '0';
      end if;
      if count mod 2 = 0 then
        lanes(1).valid := '1';
      end if;
      stages(0) <= lanes;
    end if;
  end process;
  pipeline : for k in 0 to N - 1 generate
    u : entity work.stage port map (clk => clk, rst => rst, d => stages(k), q => stages(k + 1));
  end generate;
  finish : process is
  begin
    wait for 10000 ns;
    report "stage 100 " & to_hstring(stages(100)(0).addr) & " " & to_hstring(stages(100)(0).data) & " " &
      to_hstring(stages(100)(1).addr) & " " & std_logic'image(stages(100)(1).valid);
    wait;
  end process;
end architecture bench;
VHDL
}

write_deep() {
  cat <<VHDL
library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
entity level is
  generic (depth : natural);
  port (clk : in std_logic; a : in std_logic_vector(31 downto 0); b : out std_logic_vector(31 downto 0));
end entity level;
architecture rtl of level is
  signal inner : std_logic_vector(31 downto 0);
begin
  deeper : if depth > 0 generate
    u : entity work.level generic map (depth => depth - 1) port map (clk => clk, a => a, b => inner);
    process (clk) is
    begin
      if rising_edge(clk) then
        b <= std_logic_vector(unsigned(inner) + 1);
      end if;
    end process;
  end generate;
  bottom : if depth = 0 generate
    b <= a;
  end generate;
end architecture rtl;

library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
entity tb is
end entity tb;
architecture bench of tb is
  signal clk : std_logic := '0';
  signal a, b : std_logic_vector(31 downto 0) := (others => '0');
begin
$(clock_bench 1000)
  top : entity work.level generic map (depth => 50) port map (clk => clk, a => a, b => b);
  stimulus : process (clk) is
  begin
    if rising_edge(clk) then
      a <= std_logic_vector(unsigned(a) + 3);
    end if;
  end process;
  finish : process is
  begin
    wait for 10000 ns;
    report "b " & to_hstring(b);
    wait;
  end process;
end architecture bench;
VHDL
}

write_processes() {
  cat <<VHDL
library ieee;
use ieee.std_logic_1164.all;
entity tb is
end entity tb;
architecture bench of tb is
  constant N : natural := 10000;
  signal clk : std_logic := '0';
  signal seen : std_logic_vector(0 to N - 1) := (others => '0');
begin
$(clock_bench 1000)
  waiters : for k in 0 to N - 1 generate
    process is
      variable count : natural := 0;
    begin
      wait until rising_edge(clk);
      count := count + 1;
      if count mod 100 = k mod 100 then
        seen(k) <= not seen(k);
      end if;
    end process;
  end generate;
  finish : process is
  begin
    wait for 10000 ns;
    report "first " & std_logic'image(seen(0)) & ", last " & std_logic'image(seen(N - 1));
    wait;
  end process;
end architecture bench;
VHDL
}

write_records() {
  cat <<VHDL
library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
package beats is
  type beat is record
    data : unsigned(31 downto 0);
    valid : std_logic;
    tag : natural range 0 to 255;
  end record beat;
  type beat_array is array (natural range <>) of beat;
  constant IDLE : beat := (data => (others => '0'), valid => '0', tag => 0);
end package beats;

library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
use work.beats.all;
entity stage is
  generic (index : natural);
  port (clk : in std_logic; d : in beat; q : out beat);
end entity stage;
architecture rtl of stage is
begin
  process (clk) is
    variable next_beat : beat;
  begin
    if rising_edge(clk) then
      next_beat := d;
      if d.valid = '1' then
        next_beat.data := d.data + index;
        next_beat.tag := (d.tag + 1) mod 256;
      end if;
      q <= next_beat;
    end if;
  end process;
end architecture rtl;

library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
use work.beats.all;
entity tb is
end entity tb;
architecture bench of tb is
  constant N : natural := 64;
  signal pipe : beat_array(0 to N) := (others => IDLE);
  signal clk : std_logic := '0';
  signal total : unsigned(31 downto 0) := (others => '0');
begin
$(clock_bench 10000)
  stages : for k in 0 to N - 1 generate
    u : entity work.stage generic map (index => k) port map (clk => clk, d => pipe(k), q => pipe(k + 1));
  end generate;
  source : process (clk) is
    variable count : natural := 0;
  begin
    if rising_edge(clk) then
      count := count + 1;
      pipe(0) <= (data => to_unsigned(count, 32), valid => '0', tag => 0);
      if count mod 3 /= 0 then
        pipe(0).valid <= '1';
      end if;
      if pipe(N).valid = '1' then
        total <= total + pipe(N).data + pipe(N).tag;
      end if;
    end if;
  end process;
  finish : process is
  begin
    wait for 100000 ns;
    report "total " & to_hstring(total);
    wait;
  end process;
end architecture bench;
VHDL
}

# Runs "$@" under /usr/bin/time and prints its CPU seconds and peak memory as "CPU s, peak MiB".
measure() {
  local log
  log="$(mktemp)"
  if ! /usr/bin/time -v "$@" > out.txt 2> "$log"; then
    echo "failed: $*" >&2
    tail -5 "$log" >&2
    rm -f "$log"
    return 1
  fi
  local user system peak
  user="$(sed -n 's/.*User time (seconds): //p' "$log")"
  system="$(sed -n 's/.*System time (seconds): //p' "$log")"
  peak="$(sed -n 's/.*Maximum resident set size (kbytes): //p' "$log")"
  rm -f "$log"
  echo "$(echo "$user + $system" | bc) s, $((peak / 1024)) MiB"
}

for shape in "${shapes[@]}"; do
  mkdir -p "$shape"
  (
    cd "$shape"
    "write_$shape" > tb.vhd
    line="$shape: tavik analyze $(measure "$tavik" analyze tb.vhd)"
    for jit in ${JIT:-off on}; do
      line+="; run jit $jit $(measure "$runner" run "{\"format\":2,\"top\":\"tb\",\"websocket\":\"disable\",\"jit\":\"$jit\"}")"
    done
    if command -v ghdl > /dev/null; then
      line+="; ghdl -a $(measure ghdl -a --std=08 tb.vhd); ghdl --elab-run $(measure ghdl --elab-run --std=08 tb)"
    fi
    echo "$line"
  )
done
