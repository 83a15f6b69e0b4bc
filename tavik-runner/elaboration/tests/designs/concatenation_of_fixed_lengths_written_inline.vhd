-- Concatenations whose operand lengths are fixed: slices and scalars of bit, std_logic, character, integer
-- and enumeration elements, into variables of either direction, in loops, and one past its index range.
library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;

entity tb is
end entity;

architecture sim of tb is
  type colour is (red, green, blue);
  type colours is array (natural range <>) of colour;
  type ints is array (natural range <>) of integer;
  type small_index is range 1 to 4;
  type quad is array (small_index range <>) of bit;

  function shift_in(c : std_logic_vector(7 downto 0); b : std_logic) return std_logic_vector is
  begin
    return c(6 downto 0) & b;
  end function;

  function crc8(data : std_logic_vector(7 downto 0)) return std_logic_vector is
    variable c : std_logic_vector(7 downto 0) := data;
  begin
    for i in 0 to 7 loop
      if c(7) = '1' then
        c := (c(6 downto 0) & '0') xor x"07";
      else
        c := c(6 downto 0) & '0';
      end if;
    end loop;
    return c;
  end function;

  function grow(q : quad; b : bit) return quad is
  begin
    return q & b;
  end function;
begin
  process
    variable v : std_logic_vector(7 downto 0) := x"A5";
    variable up : std_logic_vector(0 to 7);
    variable s : string(1 to 6) := "abcdef";
    variable t : string(1 to 6);
    variable n : ints(0 to 3) := (10, 20, 30, 40);
    variable m : ints(3 downto 0);
    variable k : colours(0 to 2) := (red, green, blue);
    variable w : bit_vector(15 downto 0) := x"1234";
    variable acc : natural := 0;
    variable q : quad(1 to 3) := "101";
    variable r : quad(1 to 4);
  begin
    up := v(3 downto 0) & v(7 downto 4);
    report "swap " & to_string(up) & " " & integer'image(up'left) & " to " & integer'image(up'right);
    v := '1' & v(7 downto 1);
    report "right in " & to_hstring(v);
    v := shift_in(v, '0');
    report "left in " & to_hstring(v);
    t := s(4 to 6) & s(1 to 3);
    report "string " & t;
    t := 'z' & s(2 to 6);
    report "string " & t;
    m := n(1 to 3) & 99;
    report "ints " & integer'image(m(3)) & " " & integer'image(m(2)) & " " & integer'image(m(1)) & " " &
           integer'image(m(0));
    k := k(1 to 2) & red;
    report "colours " & colour'image(k(0)) & " " & colour'image(k(1)) & " " & colour'image(k(2));
    w := w(11 downto 0) & w(15 downto 12);
    report "rotated " & to_hstring(w);
    v := x"00" & "";
    report "null right " & to_hstring(v);
    for i in 0 to 255 loop
      acc := acc + to_integer(unsigned(crc8(std_logic_vector(to_unsigned(i, 8)))));
    end loop;
    report "crc sum " & integer'image(acc);
    r := grow(q, '1');
    report "quad " & to_string(r);
    r := grow(r(1 to 3), '0');
    report "quad " & to_string(r);
    r := grow(r, '1');
    report "not reached";
    wait;
  end process;
end architecture;
