-- Resolved vectors driven in parts, numeric_std slices of arrays of unsigned in records, aggregates with
-- ranges and matching equality, shifts and rotations of concatenations.
library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
entity tb is
end entity;
architecture sim of tb is
  type regs is array (0 to 3) of unsigned(7 downto 0);
  type bank is record
    r : regs;
    sel : natural range 0 to 3;
  end record;
  signal b : bank := (r => (others => (others => '0')), sel => 0);
  signal v : std_logic_vector(7 downto 0) := (others => 'Z');
  signal w : std_logic_vector(7 downto 0);
begin
  v(3 downto 0) <= "1010";
  w <= v(7 downto 4) & std_logic_vector(b.r(b.sel)(3 downto 0));
  process
    variable tmp : regs;
    variable u : unsigned(3 downto 0);
    variable agg : std_logic_vector(0 to 3);
  begin
    b.r(1) <= x"3C";
    b.sel <= 1;
    wait for 1 ns;
    report to_string(w) & " " & to_hstring(b.r(1)) & " " & to_string(v);
    tmp := b.r;
    tmp(2 to 3) := (x"01", x"02");
    u := tmp(3)(3 downto 0) + tmp(2)(3 downto 0);
    report to_string(u) & " " & to_hstring(tmp(3) & tmp(2));
    agg := (0 => '1', 1 to 2 => v(1), 3 => 'H');
    report to_string(agg) & " " & to_string(agg ?= "1-1H") & " " & to_string(to_x01(agg));
    report to_string(std_logic_vector'(v(3 downto 0) & "01") sll 2) & " " & to_string(rotate_left(unsigned(v(3 downto 0)), 1));
    report integer'image(to_integer(unsigned(v(3 downto 0)) & "1")) & " " & to_string(resize(unsigned(v(3 downto 0)), 6));
    wait;
  end process;
end architecture;
