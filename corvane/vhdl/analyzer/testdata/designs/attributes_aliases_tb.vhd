-- attributes, aliases and predefined attributes in a test bench
library ieee;
use ieee.std_logic_1164.std_logic_vector;
use ieee.std_logic_1164.std_ulogic;
use ieee.std_logic_1164.std_logic;
use ieee.std_logic_1164."and";
use ieee.std_logic_1164."not";
use ieee.std_logic_1164."=";
use ieee.std_logic_1164.rising_edge;
use ieee.numeric_std.unsigned;
use ieee.numeric_std.to_unsigned;
use ieee.numeric_std.to_integer;
use ieee.numeric_std."+";
use std.textio.all;

entity attrs_tb is
end entity;

architecture sim of attrs_tb is
  type color_t is (red, green, blue, black);
  subtype rgb_t is color_t range red to blue;
  type mem_t is array (natural range <>) of std_logic_vector(7 downto 0);
  type int_vec_t is array (integer range <>) of integer;
  subtype small_t is integer range -4 to 11;
  type distance_t is range 0 to 1e9 units nm; um = 1000 nm; mm = 1000 um; end units;

  signal mem : mem_t(0 to 15);
  signal clk : std_logic := '0';
  signal cnt : unsigned(3 downto 0) := (others => '0');

  alias mem_first is mem(0);
  alias mem_nibble : std_logic_vector(3 downto 0) is mem(1)(7 downto 4);
  alias reversed : std_logic_vector(0 to 7) is mem(2);
  alias col is color_t;
  alias col_red is red [return color_t];
  alias to_uns is to_unsigned [natural, natural return unsigned];

  attribute period : time;
  attribute period of clk : signal is 10 ns;
  attribute note : string;
  attribute note of sim : architecture is "attribute test bench";
  attribute code : natural;
  attribute code of red [return color_t] : literal is 1;
  constant SIZE : natural := 4;
  attribute note of SIZE : constant is "a constant";

  function pos_sum(v : int_vec_t) return integer is
    variable s : integer := 0;
  begin
    for i in v'range loop
      s := s + v(i) * i;
    end loop;
    return s;
  end function;
begin
  clk <= not clk after clk'period / 2;

  process
    variable l : line;
    variable c : color_t := color_t'value("green");
    variable r : rgb_t;
    variable iv : int_vec_t(-2 to 2) := (others => 1);
    variable sub : iv'subtype;
    variable el : mem'element;
    variable b : integer;
    variable d : distance_t := 3 mm + 2 um;
    variable t : time;
    variable good : boolean;
  begin
    write(l, color_t'image(c) & " " & col'image(col_red) & " " & integer'image(color_t'pos(blue)));
    writeline(output, l);
    r := rgb_t'high;
    write(l, rgb_t'image(r) & " " & integer'image(rgb_t'pos(r)) & " " & color_t'image(color_t'succ(red)));
    writeline(output, l);
    write(l, integer'image(small_t'low) & " " & integer'image(small_t'high) & " " & integer'image(small_t'base'high));
    writeline(output, l);
    write(l, integer'image(rgb_t'pos(rgb_t'rightof(red))));
    writeline(output, l);
    sub := iv;
    sub(0) := 5;
    write(l, integer'image(pos_sum(sub)) & " " & integer'image(sub'length) & " " & integer'image(sub'left));
    writeline(output, l);
    el := "10100101";
    mem(3) <= el;
    b := small_t'high + 100;
    write(l, integer'image(b) & " " & distance_t'image(d) & " " & integer'image(distance_t'pos(d)));
    writeline(output, l);
    t := time'value("15 ns");
    write(l, time'image(t) & " " & time'image(clk'period) & " " & sim'note & " " & SIZE'note);
    writeline(output, l);
    write(l, integer'image(red'code));
    writeline(output, l);
    wait until rising_edge(clk);
    mem_first <= x"3C";
    wait for 0 ns;
    mem_nibble <= "1111";
    cnt <= to_uns(5, 4) + 1;
    wait for 1 ns;
    write(l, integer'image(to_integer(cnt)) & " " & std_ulogic'image(mem_first(2)) & " " & std_ulogic'image(reversed(0)));
    writeline(output, l);
    write(l, boolean'image(boolean'value(" TRUE ")) & " " & character'image(character'val(65)) & " " & real'image(real'value("2.5")));
    writeline(output, l);
    write(l, std_ulogic'image(std_ulogic'value("'Z'")) & " " & integer'image(integer'value("16#1F#")));
    writeline(output, l);
    write(l, mem'simple_name & " " & mem'path_name & " " & integer'image(mem'length) & " " & boolean'image(mem'ascending));
    writeline(output, l);
    wait;
  end process;
end architecture;
