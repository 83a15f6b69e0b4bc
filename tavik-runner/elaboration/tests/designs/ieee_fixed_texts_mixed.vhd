-- fixed_pkg as testbenches talk to it: texts in binary, octal and hex with their points, from_string and
-- read/write on lines, operands of real and integer mixed with fixed values, remainder and modulo of
-- every sign, scalb and shifts, comparisons with metavalues, to_slv and back, saturate and find_leftmost.
library ieee;
use ieee.std_logic_1164.all;
use ieee.fixed_pkg.all;
use std.textio.all;
entity tb is
end entity;
architecture a of tb is
begin
  process
    variable a : sfixed(4 downto -3) := to_sfixed(-6.375, 4, -3);
    variable b : sfixed(4 downto -3) := to_sfixed(2.5, 4, -3);
    variable u : ufixed(5 downto -4) := to_ufixed(37.8125, 5, -4);
    variable s : sfixed(4 downto -3);
    variable l : line;
    variable good : boolean;
    variable v : std_logic_vector(7 downto 0);
  begin
    report "txt " & to_string(a) & " " & to_ostring(a) & " " & to_hstring(a) & " " & to_string(u)
      & " " & to_hstring(u) & " " & to_ostring(u) & " " & to_string(to_sfixed(0.5, 0, -2));
    s := from_string("01011.101", s'high, s'low);
    report "from " & real'image(to_real(s)) & " "
      & real'image(to_real(sfixed'(from_hstring("F3.4", 4, -3)))) & " "
      & real'image(to_real(ufixed'(from_ostring("17.5", 5, -3))))
      & " " & to_string(sfixed'(from_string("1101.0", 3, -1)));
    write(l, a);
    write(l, ' ');
    write(l, u, right, 14);
    hwrite(l, b);
    report "w [" & l.all & "]";
    deallocate(l);
    l := new string'("00111.010 11.11 1x");
    read(l, s, good);
    report "r1 " & boolean'image(good) & " " & real'image(to_real(s));
    read(l, s, good);
    report "r2 " & boolean'image(good);
    deallocate(l);
    -- operands of real and integer types take the fixed operand's size
    report "mix " & to_string(a + 1.25) & " " & to_string(3 * b) & " " & to_string(u - 5)
      & " " & boolean'image(a < -6.0) & boolean'image(b = 2.5) & boolean'image(u > 37)
      & boolean'image(2.5 >= b);
    -- rem follows the dividend's sign, mod the divisor's
    report "rem " & real'image(to_real(a rem b)) & " " & real'image(to_real(a mod b)) & " "
      & real'image(to_real(b rem a)) & " " & real'image(to_real((-b) mod a)) & " "
      & real'image(to_real(u rem to_ufixed(5.0, 3, 0))) & " " & real'image(to_real(u mod to_ufixed(0.75, 0, -2)));
    report "div " & real'image(to_real(a / b)) & " " & real'image(to_real(reciprocal(b))) & " "
      & real'image(to_real(divide(u, to_ufixed(3.0, 2, 0)))) & " " & to_string(divide(b, b));
    report "sh " & real'image(to_real(scalb(a, 2))) & " " & real'image(to_real(scalb(b, -3))) & " "
      & to_string(shift_left(b, 1)) & " " & to_string(shift_right(a, 2)) & " " & to_string(a sra 1)
      & " " & to_string(u srl 2) & " " & to_string(a rol 1);
    report "meta " & boolean'image(to_sfixed(std_ulogic_vector'("0000X000"), 4, -3) = b)
      & boolean'image(std_match(b, to_sfixed(std_ulogic_vector'("00010-00"), 4, -3)))
      & std_ulogic'image(b ?= to_sfixed(std_ulogic_vector'("0001-100"), 4, -3)) & boolean'image(is_x(a))
      & boolean'image(is_negative(a)) & boolean'image(is_negative(b));
    v := to_slv(a);
    report "slv " & to_string(v) & " " & real'image(to_real(to_sfixed(v, 4, -3))) & " "
      & real'image(to_real(to_ufixed(v, 3, -4))) & " " & to_string(to_sulv(u));
    report "sat " & to_string(sfixed'(saturate(4, -3))) & " " & to_string(saturate(sfixed'(4 downto -3 => '0'))) & " "
      & integer'image(find_leftmost(u, '1')) & " " & integer'image(find_rightmost(u, '1')) & " "
      & to_string(maximum(a, b)) & " " & to_string(minimum(a, b)) & " " & to_string(abs a);
    wait;
  end process;
end architecture;
