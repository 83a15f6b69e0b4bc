-- A normaliser block using ufixed/sfixed division, reciprocal, scalb,
-- abs and the result-size rules of fixed_pkg, checked by to_real against
-- real arithmetic within the quantisation step.
library ieee;
use ieee.std_logic_1164.all;
use ieee.fixed_float_types.all;
use ieee.fixed_pkg.all;

entity tb is
end entity;

architecture bench of tb is
  signal num : ufixed(7 downto -4) := to_ufixed(45.25, 7, -4);
  signal den : ufixed(3 downto -4) := to_ufixed(3.5, 3, -4);
begin
  process
    variable q : ufixed(7 downto -8);
    variable r : ufixed(4 downto -8);
    variable s : sfixed(4 downto -6);
    variable sq : sfixed(9 downto -12);
    variable m : ufixed(3 downto -4);
    constant QUO : ufixed := num / den;
    constant SUM : ufixed := num + den;
  begin
    wait for 1 ns;
    q := resize(num / den, q'high, q'low);
    report "45.25 / 3.5 = " & to_string(q) & " = " & real'image(to_real(q))
      & " (quotient type " & integer'image(QUO'high) & " downto " & integer'image(QUO'low) & ")";
    r := resize(reciprocal(den), r'high, r'low);
    report "1 / 3.5 = " & real'image(to_real(r));
    s := to_sfixed(-5.40625, s);
    report "s = " & to_string(s) & " abs " & to_string(abs s) & " neg " & real'image(to_real(-s));
    sq := s * s;
    report "s*s = " & real'image(to_real(sq)) & " length " & integer'image(sq'length);
    report "scalb(s, 2) = " & real'image(to_real(scalb(s, 2))) & " scalb(s, -3) = " & real'image(to_real(scalb(s, -3)));
    m := num mod den;
    report "45.25 mod 3.5 = " & real'image(to_real(m)) & " rem " & real'image(to_real(num rem den));
    report "add grows: " & integer'image(SUM'high) & " downto " & integer'image(SUM'low)
      & " value " & real'image(to_real(num + den));
    report "compare num > den " & boolean'image(num > den) & " to_integer " & integer'image(to_integer(num))
      & " to_slv " & to_string(to_slv(den));
    wait;
  end process;
end architecture;
