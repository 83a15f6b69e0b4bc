-- numeric_std arithmetic, shifts, conversions and relations.
library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
entity tb is
end entity;
architecture a of tb is
begin
  process
    variable a : unsigned(7 downto 0) := to_unsigned(200, 8);
    variable b : unsigned(7 downto 0) := to_unsigned(7, 8);
    variable s : signed(7 downto 0) := to_signed(-100, 8);
    variable t : signed(7 downto 0) := to_signed(9, 8);
    variable x : unsigned(3 downto 0) := "1X01";
  begin
    report "to_integer " & integer'image(to_integer(a)) & " " & integer'image(to_integer(s));
    report "resize " & to_string(resize(a, 12)) & " " & to_string(resize(s, 12)) & " " & to_string(resize(s, 4));
    report "add " & to_string(a + b) & " " & to_string(s + t) & " " & to_string(a + 3);
    report "sub " & to_string(a - b) & " " & to_string(s - t) & " " & to_string(s - 1);
    report "mul " & to_string(a * b) & " " & to_string(s * t);
    report "div " & to_string(a / b) & " " & to_string(s / t);
    report "mod " & to_string(a mod b) & " " & to_string(s mod t) & " " & to_string(a mod 9);
    report "rem " & to_string(a rem b) & " " & to_string(s rem t);
    report "shift " & to_string(shift_left(a, 2)) & " " & to_string(shift_right(s, 2));
    report "rotate " & to_string(rotate_left(a, 3)) & " " & to_string(rotate_right(s, 3));
    report "match " & boolean'image(std_match(a, "11-0-000"));
    report "to_01 " & to_string(to_01(x)) & " " & to_string(to_01(x, '1'));
    report "relations " & boolean'image(a > b) & " " & boolean'image(s < t) & " " & boolean'image(a = 200)
      & " " & boolean'image(s >= -100) & " " & boolean'image(a /= b);
    report "maximum " & to_string(maximum(a, b)) & " minimum " & to_string(minimum(s, t));
    report "neg " & to_string(-s) & " abs " & to_string(abs s);
    report "logic " & to_string(a and b) & " " & to_string(not a) & " " & to_string(a xor b);
    report "sll " & to_string(a sll 3) & " sra " & to_string(s sra 2) & " ror " & to_string(a ror 1);
    report "find " & integer'image(find_leftmost(a, '1')) & " " & integer'image(find_rightmost(a, '1'));
    report "hstring " & to_hstring(a) & " " & to_hstring(s) & " " & to_ostring(a);
    report "vector " & integer'image(to_integer(unsigned(std_logic_vector'("1010"))));
    report "metavalue " & to_string(x + 1);
    wait;
  end process;
end architecture;
