#!/usr/bin/env python3
"""Writes a generated VHDL-93-style code base for analysis benchmarks.

Usage: gen-legacy-library.py FOLDER [GROUPS]

Each group is four files: a package of constants, records and overloaded functions over std_logic_arith
types with its body; an RTL entity with generics and clocked processes; a structural top that declares
components and instantiates them in generate loops; and a test bench that drives it and prints with textio.
The folder also gets packages.vhd, forty packages of the same kind in one file, and files.txt, the files in
an order that analyses (packages first).
"""
import os
import sys


def package(name, i):
    w = 8 + i % 9
    return f"""library ieee;
use ieee.std_logic_1164.all;
use ieee.std_logic_arith.all;
use ieee.std_logic_unsigned.all;

package {name} is
  constant WIDTH : integer := {w};
  constant DEPTH : integer := {4 + i % 13};
  subtype word is std_logic_vector(WIDTH - 1 downto 0);
  subtype addr is std_logic_vector(3 downto 0);
  type word_table is array (0 to DEPTH - 1) of word;
  type mode_type is (m_idle, m_read, m_write, m_wait, m_error);
  type bus_rec is record
    valid : std_logic;
    mode : mode_type;
    address : addr;
    data : word;
    tag : unsigned(3 downto 0);
  end record;
  type bus_array is array (natural range <>) of bus_rec;
  constant BUS_IDLE : bus_rec := ('0', m_idle, (others => '0'), (others => '0'), (others => '0'));
  function pack(b : bus_rec) return std_logic_vector;
  function unpack(v : std_logic_vector) return bus_rec;
  function checksum(v : std_logic_vector) return std_logic_vector;
  function checksum(v : unsigned) return unsigned;
  function checksum(v : signed) return signed;
  function checksum(t : word_table) return word;
  function max_of(a, b : integer) return integer;
  function max_of(a, b : unsigned) return unsigned;
  function max_of(a, b : signed) return signed;
  function max_of(a, b : std_logic_vector) return std_logic_vector;
  function to_word(n : integer) return word;
  function to_word(u : unsigned) return word;
  function to_word(s : signed) return word;
  function is_zero(v : std_logic_vector) return boolean;
  function is_zero(v : unsigned) return boolean;
  function next_mode(m : mode_type; ready, fault : std_logic) return mode_type;
  procedure reset_bus(signal b : out bus_rec);
  procedure drive(signal b : out bus_rec; a : in integer; d : in word; m : in mode_type);
end {name};

package body {name} is
  function pack(b : bus_rec) return std_logic_vector is
    variable r : std_logic_vector(WIDTH + 8 downto 0);
  begin
    r(0) := b.valid;
    r(4 downto 1) := b.address;
    r(WIDTH + 4 downto 5) := b.data;
    r(WIDTH + 8 downto WIDTH + 5) := std_logic_vector(b.tag);
    return r;
  end pack;

  function unpack(v : std_logic_vector) return bus_rec is
    variable b : bus_rec;
    variable t : std_logic_vector(v'length - 1 downto 0);
  begin
    t := v;
    b.valid := t(0);
    b.mode := m_idle;
    b.address := t(4 downto 1);
    b.data := t(WIDTH + 4 downto 5);
    b.tag := unsigned(t(WIDTH + 8 downto WIDTH + 5));
    return b;
  end unpack;

  function checksum(v : std_logic_vector) return std_logic_vector is
    variable r : std_logic_vector(7 downto 0) := (others => '0');
    variable t : std_logic_vector(v'length - 1 downto 0);
  begin
    t := v;
    for k in t'range loop
      r(k mod 8) := r(k mod 8) xor t(k);
    end loop;
    return r + conv_std_logic_vector({i}, 8);
  end checksum;

  function checksum(v : unsigned) return unsigned is
  begin
    return unsigned(checksum(std_logic_vector(v)));
  end checksum;

  function checksum(v : signed) return signed is
  begin
    return signed(checksum(std_logic_vector(v)));
  end checksum;

  function checksum(t : word_table) return word is
    variable r : word := (others => '0');
  begin
    for k in t'range loop
      r := r + t(k);
    end loop;
    return r;
  end checksum;

  function max_of(a, b : integer) return integer is
  begin
    if a > b then return a; else return b; end if;
  end max_of;

  function max_of(a, b : unsigned) return unsigned is
  begin
    if a > b then return a; else return b; end if;
  end max_of;

  function max_of(a, b : signed) return signed is
  begin
    if a > b then return a; else return b; end if;
  end max_of;

  function max_of(a, b : std_logic_vector) return std_logic_vector is
  begin
    if unsigned(a) > unsigned(b) then return a; else return b; end if;
  end max_of;

  function to_word(n : integer) return word is
  begin
    return conv_std_logic_vector(n, WIDTH);
  end to_word;

  function to_word(u : unsigned) return word is
  begin
    return conv_std_logic_vector(u, WIDTH);
  end to_word;

  function to_word(s : signed) return word is
  begin
    return conv_std_logic_vector(s, WIDTH);
  end to_word;

  function is_zero(v : std_logic_vector) return boolean is
  begin
    return conv_integer(unsigned(v)) = 0;
  end is_zero;

  function is_zero(v : unsigned) return boolean is
  begin
    return conv_integer(v) = 0;
  end is_zero;

  function next_mode(m : mode_type; ready, fault : std_logic) return mode_type is
  begin
    case m is
      when m_idle => if ready = '1' then return m_read; end if;
      when m_read => return m_write;
      when m_write => if fault = '1' then return m_error; else return m_wait; end if;
      when m_wait => if ready = '1' then return m_idle; end if;
      when m_error => return m_idle;
    end case;
    return m;
  end next_mode;

  procedure reset_bus(signal b : out bus_rec) is
  begin
    b <= BUS_IDLE;
  end reset_bus;

  procedure drive(signal b : out bus_rec; a : in integer; d : in word; m : in mode_type) is
  begin
    b.valid <= '1';
    b.mode <= m;
    b.address <= conv_std_logic_vector(a, 4);
    b.data <= d;
    b.tag <= conv_unsigned(a mod 16, 4);
  end drive;
end {name};
"""


def rtl(i):
    return f"""library ieee;
use ieee.std_logic_1164.all;
use ieee.std_logic_arith.all;
use ieee.std_logic_unsigned.all;
library work;
use work.pkg_{i}.all;

entity unit_{i} is
  generic (
    STAGES : integer := 4;
    INIT : integer := {i});
  port (
    clk : in std_logic;
    rst : in std_logic;
    req : in bus_rec;
    rsp : out bus_rec;
    sum : out std_logic_vector(7 downto 0);
    busy : out std_logic);
end unit_{i};

architecture rtl of unit_{i} is
  signal table : word_table;
  signal mode : mode_type;
  signal acc : unsigned(WIDTH - 1 downto 0);
  signal delta : signed(WIDTH - 1 downto 0);
  signal pipe : bus_array(0 to STAGES - 1);
  signal counter : std_logic_vector(7 downto 0);
begin
  control : process (clk, rst)
    variable index : integer range 0 to DEPTH - 1;
  begin
    if rst = '1' then
      mode <= m_idle;
      acc <= conv_unsigned(INIT, WIDTH);
      delta <= (others => '0');
      counter <= (others => '0');
      for k in 0 to DEPTH - 1 loop
        table(k) <= (others => '0');
      end loop;
    elsif clk'event and clk = '1' then
      mode <= next_mode(mode, req.valid, req.tag(0));
      index := conv_integer(req.address) mod DEPTH;
      case mode is
        when m_read =>
          acc <= max_of(acc, unsigned(table(index)));
        when m_write =>
          table(index) <= req.data + counter;
          delta <= signed(req.data) - conv_signed(INIT, WIDTH);
        when m_error =>
          counter <= (others => '0');
        when others =>
          counter <= counter + 1;
      end case;
      if is_zero(acc) and req.valid = '1' then
        acc <= unsigned(to_word(conv_integer(req.tag) + INIT));
      end if;
    end if;
  end process control;

  shift : process (clk)
  begin
    if rising_edge(clk) then
      pipe(0) <= req;
      for k in 1 to STAGES - 1 loop
        pipe(k) <= pipe(k - 1);
      end loop;
    end if;
  end process shift;

  output : process (pipe, acc, delta, table)
    variable r : bus_rec;
  begin
    r := pipe(STAGES - 1);
    r.data := to_word(acc) xor to_word(delta);
    if r.mode = m_error then
      r.valid := '0';
    end if;
    rsp <= r;
  end process output;

  sum <= checksum(table) (7 downto 0) when mode = m_idle else checksum(pack(pipe(0)));
  busy <= '0' when mode = m_idle else '1';
end rtl;
"""


def top(i):
    return f"""library ieee;
use ieee.std_logic_1164.all;
use ieee.std_logic_arith.all;
use ieee.std_logic_unsigned.all;
use work.pkg_{i}.all;

entity top_{i} is
  generic (LANES : integer := {2 + i % 4});
  port (
    clk : in std_logic;
    rst : in std_logic;
    req : in bus_array(0 to LANES - 1);
    rsp : out bus_array(0 to LANES - 1);
    total : out std_logic_vector(7 downto 0));
end top_{i};

architecture structure of top_{i} is
  component unit_{i}
    generic (
      STAGES : integer := 4;
      INIT : integer := 0);
    port (
      clk : in std_logic;
      rst : in std_logic;
      req : in bus_rec;
      rsp : out bus_rec;
      sum : out std_logic_vector(7 downto 0);
      busy : out std_logic);
  end component;
  type sum_array is array (0 to LANES - 1) of std_logic_vector(7 downto 0);
  signal sums : sum_array;
  signal busy : std_logic_vector(LANES - 1 downto 0);
begin
  lanes_gen : for k in 0 to LANES - 1 generate
    lane : unit_{i}
      generic map (STAGES => 2 + k, INIT => k * {i})
      port map (
        clk => clk,
        rst => rst,
        req => req(k),
        rsp => rsp(k),
        sum => sums(k),
        busy => busy(k));
  end generate lanes_gen;

  adder : process (sums, busy)
    variable t : std_logic_vector(7 downto 0);
  begin
    t := (others => '0');
    for k in 0 to LANES - 1 loop
      if busy(k) = '0' then
        t := t + sums(k);
      else
        t := t - 1;
      end if;
    end loop;
    total <= t;
  end process adder;
end structure;
"""


def bench(i):
    return f"""library ieee;
use ieee.std_logic_1164.all;
use ieee.std_logic_arith.all;
use ieee.std_logic_unsigned.all;
use std.textio.all;
use work.pkg_{i}.all;

entity tb_{i} is
end tb_{i};

architecture test of tb_{i} is
  constant LANES : integer := 3;
  signal clk : std_logic := '0';
  signal rst : std_logic := '1';
  signal req, rsp : bus_array(0 to LANES - 1) := (others => BUS_IDLE);
  signal total : std_logic_vector(7 downto 0);
  signal done : boolean := false;
begin
  clk <= not clk after 5 ns when not done else '0';

  dut : entity work.top_{i}
    generic map (LANES => LANES)
    port map (clk => clk, rst => rst, req => req, rsp => rsp, total => total);

  stimulus : process
    variable l : line;
  begin
    wait for 12 ns;
    rst <= '0';
    for n in 0 to 19 loop
      wait until clk'event and clk = '1';
      drive(req(0), n, to_word(n * {i}), m_write);
      drive(req(1), n + 1, to_word(n * {i} + 1), m_read);
      drive(req(2), n + 2, to_word(n * {i} + 2), m_write);
    end loop;
    reset_bus(req(0));
    reset_bus(req(1));
    reset_bus(req(2));
    wait for 50 ns;
    write(l, string'("total "));
    write(l, conv_integer(total));
    writeline(output, l);
    assert conv_integer(total) >= 0 report "negative total" severity failure;
    done <= true;
    wait;
  end process stimulus;
end test;
"""


def main():
    folder = sys.argv[1]
    groups = int(sys.argv[2]) if len(sys.argv) > 2 else 30
    os.makedirs(folder, exist_ok=True)
    order = []
    for kind, make in (("pkg", lambda i: package(f"pkg_{i}", i)), ("unit", rtl), ("top", top), ("tb", bench)):
        for i in range(1, groups + 1):
            name = f"{kind}_{i}.vhd"
            with open(os.path.join(folder, name), "w") as f:
                f.write(make(i))
            order.append(name)
    with open(os.path.join(folder, "packages.vhd"), "w") as f:
        for i in range(1, 41):
            f.write(package(f"big_{i}", i))
            f.write("\n")
    with open(os.path.join(folder, "files.txt"), "w") as f:
        f.write("\n".join(order) + "\n")


main()
