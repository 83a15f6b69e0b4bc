-- Overload resolution corners that occur in real code: overloaded enumeration and
-- character literals, string literals resolved by the target, universal expressions,
-- physical arithmetic, type conversions between closely related types.
library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;

package colors_pkg is
  type rgb_t is (RED, GREEN, BLUE);
  type traffic_t is (RED, YELLOW, GREEN);
  type level_t is ('L', 'M', 'H');
  type small_vec_t is array (natural range <>) of level_t;
  function describe (c : rgb_t) return string;
  function describe (t : traffic_t) return string;
  function weight (l : level_t) return natural;
  function weight (b : bit) return natural;
end package;

package body colors_pkg is
  function describe (c : rgb_t) return string is
  begin
    return "rgb " & rgb_t'image(c);
  end function;

  function describe (t : traffic_t) return string is
  begin
    return "traffic " & traffic_t'image(t);
  end function;

  function weight (l : level_t) return natural is
  begin
    return level_t'pos(l);
  end function;

  function weight (b : bit) return natural is
  begin
    return bit'pos(b) * 10;
  end function;
end package body;

library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
use work.colors_pkg.all;

entity overload_corners is
  port (
    clk : in std_logic;
    sel : in natural range 0 to 2;
    o   : out std_logic_vector(7 downto 0);
    n   : out integer
  );
end entity;

architecture beh of overload_corners is
  signal light : traffic_t := RED;
  signal pixel : rgb_t := RED;
  signal lv : small_vec_t(0 to 2) := "LMH";
  signal bv : bit_vector(3 downto 0) := "1010";
  signal sv : std_logic_vector(3 downto 0) := "10Z1";
  signal delay : time := 3 ns;
  constant K : integer := 7;
  constant R : real := 2.5;
  type int_array_t is array (0 to 3) of integer;
  type other_int_array_t is array (10 to 13) of natural;
begin
  process (clk)
    variable s : string(1 to 3);
    variable x : integer;
    variable t : time;
    variable ia : int_array_t := (1, 2, 3, 4);
    variable oa : other_int_array_t;
    variable u : unsigned(7 downto 0);
    variable sg : signed(7 downto 0);
    variable b : bit;
    variable l : level_t;
  begin
    if rising_edge(clk) then
      light <= GREEN;
      pixel <= BLUE;
      if light = RED and pixel = rgb_t'(RED) then
        report describe(traffic_t'(RED)) & describe(pixel) & describe(YELLOW);
      end if;
      l := 'M';
      b := '1';
      x := weight(l) + weight(b) + weight(level_t'('H')) + weight(bit'('0'));
      s := "abc";
      if s = "abc" then
        o <= "00001111";
      elsif lv = "LLL" then
        o <= x"0F";
      else
        o <= "0000" & sv;
      end if;
      t := delay * 2 + 1 ns * K + 2 * delay / 4;
      t := t + R * 1 ns;
      x := x + t / 1 ps + integer(R * real(K)) + K mod 3 + (-K) rem 3;
      x := x + 2 ** 10 + integer(2.0 ** 3) + abs (-5);
      oa := other_int_array_t(ia);
      u := unsigned(std_logic_vector'(x"A5"));
      sg := signed(u);
      u := unsigned(sg) + to_unsigned(K, 8);
      bv <= to_bitvector(sv) xor "0110";
      case sel is
        when 0 => n <= x + oa(10);
        when 1 => n <= to_integer(sg) + to_integer(u);
        when 2 => n <= integer(real(x) / 3.0);
      end case;
      if bv(0) = '1' and sv(0) = '1' and lv(0) = 'L' then
        report "three kinds of literal '1'/'L'";
      end if;
    end if;
  end process;
end architecture;
