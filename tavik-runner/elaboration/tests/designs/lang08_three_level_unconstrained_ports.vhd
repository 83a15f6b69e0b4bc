library ieee;
use ieee.std_logic_1164.all;
package p is
  type slv_array is array (natural range <>) of std_logic_vector;
  type slv_cube is array (natural range <>) of slv_array;
  subtype nib_array is slv_array(open)(3 downto 0);
  subtype cube_t is slv_cube(open)(0 to 1)(open);
  type inner_t is record v : std_logic_vector; n : natural; end record;
  type outer_t is record i : inner_t; a : slv_array; end record;
  function count_ones(c : slv_cube) return natural;
end package;
package body p is
  function count_ones(c : slv_cube) return natural is
    variable n : natural := 0;
  begin
    for i in c'range loop
      for j in c(i)'range loop
        for k in c(i)(j)'range loop
          if c(i)(j)(k) = '1' then n := n + 1; end if;
        end loop;
      end loop;
    end loop;
    return n;
  end function;
end package body;
library ieee;
use ieee.std_logic_1164.all;
use work.p.all;
entity consumer is
  port (c : in slv_cube; o : in outer_t; nibs : in nib_array; ones : out natural);
end entity;
architecture a of consumer is
begin
  ones <= count_ones(c);
  process (c, o, nibs)
  begin
    report "c " & integer'image(c'length) & "x" & integer'image(c(c'left)'length) & "x" & integer'image(c(c'left)(0)'length)
      & " o.i.v " & to_string(o.i.v) & " o.a " & integer'image(o.a'length) & "x" & integer'image(o.a(o.a'left)'length)
      & " nibs " & integer'image(nibs'length) & " " & to_string(nibs(nibs'right));
  end process;
end architecture;
library ieee;
use ieee.std_logic_1164.all;
use work.p.all;
entity tb is end entity;
architecture sim of tb is
  signal c : slv_cube(0 to 1)(0 to 2)(1 downto 0) := (others => (others => "00"));
  signal c2 : cube_t(5 to 5)(open)(2 downto 0);
  signal o : outer_t(i(v(0 to 2)), a(1 to 2)(0 to 0));
  signal nibs : nib_array(0 to 1) := (x"A", x"5");
  signal ones, ones2 : natural;
begin
  u: entity work.consumer port map (c => c, o => o, nibs => nibs, ones => ones);
  u2: entity work.consumer port map (c => c2, o => o, nibs => (x"1", x"2", x"3"), ones => ones2);
  process begin
    wait for 1 ns;
    c <= (0 => (others => "11"), 1 => (1 => "01", others => "00"));
    c2 <= (5 => ("111", "101"));
    o <= (i => (v => "101", n => 3), a => ("1", "0"));
    wait for 1 ns;
    report "ones " & integer'image(ones) & " " & integer'image(ones2);
    wait;
  end process;
end architecture;
