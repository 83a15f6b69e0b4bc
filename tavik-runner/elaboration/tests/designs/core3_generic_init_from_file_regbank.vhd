-- A register bank whose reset values arrive as a generic array: the parent
-- loads them at elaboration from a text file of "name value" lines (read
-- with a string scan and hex/integer fields) and passes them in the generic
-- map; a second instance takes the generic's default from a package
-- function. The bank's address width is computed from the generic's length.
library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
use std.textio.all;

package regbank_pkg is
  type word_array is array (natural range <>) of std_logic_vector(15 downto 0);
  function default_resets(n : positive) return word_array;
  function addr_bits(n : positive) return positive;
  impure function load_resets(name : string; n : positive) return word_array;
end package;

package body regbank_pkg is
  function default_resets(n : positive) return word_array is
    variable r : word_array(0 to n - 1);
  begin
    for i in r'range loop
      r(i) := std_logic_vector(to_unsigned(16#1000# * (i mod 16) + i, 16));
    end loop;
    return r;
  end function;

  function addr_bits(n : positive) return positive is
    variable b : positive := 1;
  begin
    while 2 ** b < n loop b := b + 1; end loop;
    return b;
  end function;

  -- lines: "<name> <index> <hex value>"; names are skipped, missing entries stay zero
  impure function load_resets(name : string; n : positive) return word_array is
    file f : text open read_mode is name;
    variable l : line;
    variable r : word_array(0 to n - 1) := (others => (others => '0'));
    variable c : character;
    variable idx : integer;
    variable ok : boolean;
  begin
    while not endfile(f) loop
      readline(f, l);
      -- skip the register name up to the first blank
      loop
        read(l, c, ok);
        exit when not ok or c = ' ';
      end loop;
      read(l, idx, ok);
      next when not ok;
      if idx >= n then
        report name & ": index " & integer'image(idx) & " out of range, ignored" severity warning;
        next;
      end if;
      hread(l, r(idx), ok);
      assert ok report name & ": bad value for index " & integer'image(idx) severity error;
    end loop;
    return r;
  end function;
end package body;

library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
use work.regbank_pkg.all;

entity regbank is
  generic (RESETS : word_array := default_resets(6));
  port (
    clk, rst, we : in std_logic;
    addr : in unsigned(addr_bits(RESETS'length) - 1 downto 0);
    wdata : in std_logic_vector(15 downto 0);
    rdata : out std_logic_vector(15 downto 0));
end entity;

architecture rtl of regbank is
  signal regs : word_array(0 to RESETS'length - 1) := RESETS;
begin
  process (clk)
  begin
    if rising_edge(clk) then
      if rst = '1' then
        regs <= RESETS;
      elsif we = '1' and to_integer(addr) < regs'length then
        regs(to_integer(addr)) <= wdata;
      end if;
    end if;
  end process;
  rdata <= regs(to_integer(addr)) when to_integer(addr) < regs'length else x"DEAD";
end architecture;

library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
use std.textio.all;
use work.regbank_pkg.all;

entity tb is
end entity;

architecture bench of tb is
  constant NAME : string := "core3_resets.txt";
  impure function write_file return boolean is
    file f : text open write_mode is NAME;
    variable l : line;
  begin
    write(l, string'("CTRL 0 8001")); writeline(f, l);
    write(l, string'("STATUS 2 00FF")); writeline(f, l);
    write(l, string'("SCRATCH 9 1234")); writeline(f, l);
    write(l, string'("IRQ_MASK 4 F0F0")); writeline(f, l);
    return true;
  end function;
  constant WRITTEN : boolean := write_file;
  constant FROM_FILE : word_array := load_resets(NAME, 5);

  signal clk : std_logic := '0';
  signal rst, we : std_logic := '0';
  signal a1 : unsigned(2 downto 0) := "000";
  signal a2 : unsigned(2 downto 0) := "000";
  signal wdata, r1, r2 : std_logic_vector(15 downto 0) := (others => '0');
  signal done : boolean := false;
begin
  clk <= not clk after 5 ns when not done;
  b1 : entity work.regbank generic map (RESETS => FROM_FILE) port map (clk, rst, we, a1, wdata, r1);
  b2 : entity work.regbank port map (clk, rst, '0', a2, x"0000", r2);

  process
  begin
    for i in 0 to 7 loop
      a1 <= to_unsigned(i, 3);
      a2 <= to_unsigned(i, 3);
      wait for 1 ns;
      report "reg " & integer'image(i) & ": file " & to_hstring(r1) & ", default " & to_hstring(r2);
    end loop;
    wait until falling_edge(clk);
    a1 <= "010";
    wdata <= x"0BAD";
    we <= '1';
    wait until falling_edge(clk);
    we <= '0';
    assert r1 = x"0BAD" severity error;
    rst <= '1';
    wait until falling_edge(clk);
    rst <= '0';
    assert r1 = x"00FF" report "reset value restored" severity error;
    done <= true;
    wait;
  end process;
end architecture;
