#!/usr/bin/env python3
"""Writes a generated VHDL-2008 code base for analysis benchmarks.

Usage: gen-2008-library.py FOLDER [GROUPS]

Each group is four files: a package of records, arrays and overloaded functions over numeric_std types
with a protected type of statistics, and its body; a generic package of a FIFO over a type generic,
instantiated for the group's record; an RTL entity with generics, `process (all)` and a state machine;
and a test bench that instantiates the entity, reads the protected type and prints with textio. The folder
also gets packages.vhd, the packages of all groups in one file, and files.txt, the files in an order that
analyses (packages first).
"""
import os
import sys


def package(name, i):
    w = 8 + i % 9
    return f"""library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;

package {name} is
  constant DATA_WIDTH : positive := {w};
  subtype word_t is unsigned(DATA_WIDTH - 1 downto 0);
  type word_array is array (natural range <>) of word_t;
  type state_t is (idle, load, run, flush, done);
  type packet_t is record
    valid : std_logic;
    kind : state_t;
    data : word_t;
    tag : signed(3 downto 0);
  end record;
  type packet_array is array (natural range <>) of packet_t;
  constant EMPTY : packet_t := (valid => '0', kind => idle, data => (others => '0'), tag => (others => '0'));
  function parity(w : word_t) return std_logic;
  function parity(p : packet_t) return std_logic;
  function sum(a : word_array) return unsigned;
  function sum(a : packet_array) return unsigned;
  function to_word(n : natural) return word_t;
  function to_word(s : signed) return word_t;
  function next_state(s : state_t; go, stop : boolean) return state_t;
  function "+"(a : packet_t; b : word_t) return packet_t;
  procedure clear(signal p : out packet_t);
  type stats_t is protected
    procedure add(n : natural);
    impure function count return natural;
    impure function total return natural;
  end protected stats_t;
end package {name};

package body {name} is
  function parity(w : word_t) return std_logic is
    variable r : std_logic := '0';
  begin
    for k in w'range loop
      r := r xor w(k);
    end loop;
    return r;
  end function;

  function parity(p : packet_t) return std_logic is
  begin
    return parity(p.data) xor p.valid;
  end function;

  function sum(a : word_array) return unsigned is
    variable total : unsigned(DATA_WIDTH + 7 downto 0) := (others => '0');
  begin
    for k in a'range loop
      total := total + a(k);
    end loop;
    return total;
  end function;

  function sum(a : packet_array) return unsigned is
    variable total : unsigned(DATA_WIDTH + 7 downto 0) := (others => '0');
  begin
    for k in a'range loop
      if a(k).valid = '1' then
        total := total + a(k).data + unsigned(resize(a(k).tag, 4));
      end if;
    end loop;
    return total;
  end function;

  function to_word(n : natural) return word_t is
  begin
    return to_unsigned(n mod 2**DATA_WIDTH, DATA_WIDTH);
  end function;

  function to_word(s : signed) return word_t is
  begin
    return unsigned(resize(s, DATA_WIDTH));
  end function;

  function next_state(s : state_t; go, stop : boolean) return state_t is
  begin
    case s is
      when idle => if go then return load; else return idle; end if;
      when load => return run;
      when run => if stop then return flush; else return run; end if;
      when flush => return done;
      when done => return idle;
    end case;
  end function;

  function "+"(a : packet_t; b : word_t) return packet_t is
    variable r : packet_t := a;
  begin
    r.data := a.data + b;
    r.tag := a.tag + 1;
    return r;
  end function;

  procedure clear(signal p : out packet_t) is
  begin
    p <= EMPTY;
  end procedure;

  type stats_t is protected body
    variable n_count : natural := 0;
    variable n_total : natural := 0;
    procedure add(n : natural) is
    begin
      n_count := n_count + 1;
      n_total := n_total + n;
    end procedure;
    impure function count return natural is
    begin
      return n_count;
    end function;
    impure function total return natural is
    begin
      return n_total;
    end function;
  end protected body stats_t;
end package body {name};
"""


def fifo(i):
    return f"""package fifo_{i} is
  generic (type element_t; DEPTH : positive; INIT : element_t);
  type store_t is array (0 to DEPTH - 1) of element_t;
  type fifo_t is record
    store : store_t;
    head, tail : natural range 0 to DEPTH - 1;
    count : natural range 0 to DEPTH;
  end record;
  function empty_fifo return fifo_t;
  procedure push(f : inout fifo_t; e : element_t);
  procedure pop(f : inout fifo_t; e : out element_t);
end package fifo_{i};

package body fifo_{i} is
  function empty_fifo return fifo_t is
  begin
    return (store => (others => INIT), head => 0, tail => 0, count => 0);
  end function;

  procedure push(f : inout fifo_t; e : element_t) is
  begin
    if f.count < DEPTH then
      f.store(f.tail) := e;
      f.tail := (f.tail + 1) mod DEPTH;
      f.count := f.count + 1;
    end if;
  end procedure;

  procedure pop(f : inout fifo_t; e : out element_t) is
  begin
    e := f.store(f.head);
    if f.count > 0 then
      f.head := (f.head + 1) mod DEPTH;
      f.count := f.count - 1;
    end if;
  end procedure;
end package body fifo_{i};
"""


def rtl(i):
    return f"""library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
use work.types_{i}.all;

entity engine_{i} is
  generic (STAGES : positive := {2 + i % 5}; STEP : natural := {1 + i % 7});
  port (
    clk, rst : in std_logic;
    input : in packet_t;
    output : out packet_t;
    level : out unsigned(7 downto 0);
    total : out unsigned(DATA_WIDTH + 7 downto 0));
end entity engine_{i};

architecture rtl of engine_{i} is
  package queue is new work.fifo_{i} generic map (element_t => packet_t, DEPTH => {4 + i % 9}, INIT => EMPTY);
  use queue.all;
  signal pipe : packet_array(0 to STAGES - 1) := (others => EMPTY);
  signal state : state_t := idle;
  signal count : natural range 0 to 255 := 0;
begin
  control : process (clk) is
    variable f : fifo_t := empty_fifo;
    variable e : packet_t;
  begin
    if rising_edge(clk) then
      if rst = '1' then
        state <= idle;
        count <= 0;
        f := empty_fifo;
      else
        state <= next_state(state, input.valid = '1', count = STAGES);
        if input.valid = '1' then
          push(f, input + to_word(STEP));
          count <= (count + 1) mod 256;
        end if;
        pop(f, e);
        pipe(0) <= e;
        for k in 1 to STAGES - 1 loop
          pipe(k) <= pipe(k - 1);
        end loop;
      end if;
    end if;
  end process;

  combine : process (all) is
  begin
    output <= pipe(STAGES - 1);
    output.valid <= parity(pipe(STAGES - 1)) or pipe(STAGES - 1).valid;
    level <= to_unsigned(count, level'length);
    total <= sum(pipe) when state /= flush else (others => '0');
  end process;
end architecture rtl;
"""


def bench(i):
    return f"""library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
use std.textio.all;
use work.types_{i}.all;

entity tb_{i} is
end entity tb_{i};

architecture test of tb_{i} is
  signal clk : std_logic := '0';
  signal rst : std_logic := '1';
  signal input, result : packet_t := EMPTY;
  signal level : unsigned(7 downto 0);
  signal total : unsigned(DATA_WIDTH + 7 downto 0);
  signal running : boolean := true;
  shared variable stats : stats_t;
begin
  clk <= not clk after 5 ns when running;
  dut : entity work.engine_{i}
    generic map (STAGES => 3)
    port map (clk => clk, rst => rst, input => input, output => result, level => level, total => total);

  stimulus : process is
    variable text : line;
  begin
    wait for 20 ns;
    rst <= '0';
    for n in 0 to 15 loop
      wait until rising_edge(clk);
      input <= (valid => '1', kind => run, data => to_word(n * {i}), tag => to_signed(n mod 8, 4));
      stats.add(to_integer(level));
    end loop;
    wait until rising_edge(clk);
    clear(input);
    wait for 50 ns;
    write(text, string'("total "));
    write(text, to_integer(total));
    write(text, string'(" samples "));
    write(text, stats.count);
    writeline(output, text);
    assert stats.total >= 0 report "level " & to_hstring(level) severity error;
    running <= false;
    wait;
  end process;
end architecture test;
"""


def main():
    if len(sys.argv) < 2:
        sys.exit(__doc__)
    folder = sys.argv[1]
    groups = int(sys.argv[2]) if len(sys.argv) > 2 else 30
    os.makedirs(folder, exist_ok=True)
    files = []
    for i in range(1, groups + 1):
        for name, text in ((f"types_{i}.vhd", package(f"types_{i}", i)), (f"fifo_{i}.vhd", fifo(i)),
                           (f"engine_{i}.vhd", rtl(i)), (f"tb_{i}.vhd", bench(i))):
            with open(os.path.join(folder, name), "w") as out:
                out.write(text)
            files.append(name)
    # Packages first: each group's files name only its own packages.
    order = sorted(files, key=lambda f: (not f.startswith(("types_", "fifo_")), files.index(f)))
    with open(os.path.join(folder, "files.txt"), "w") as out:
        out.write("\n".join(order) + "\n")
    with open(os.path.join(folder, "packages.vhd"), "w") as out:
        for i in range(1, groups + 1):
            out.write(package(f"types_{i}", i))
            out.write(fifo(i))


if __name__ == "__main__":
    main()
