library ieee;
use ieee.std_logic_1164.all;
use ieee.fixed_pkg.all;
use ieee.fixed_float_types.all;
entity tb is end entity;
architecture sim of tb is
begin
  process
    variable a : ufixed(-3 downto -10);
    variable b : sfixed(10 downto 3);
    variable c : sfixed(0 downto 0);
    variable d : ufixed(-1 downto -1);
    variable e : sfixed(-2 downto -9);
    variable p : sfixed(12 downto -8);
  begin
    a := to_ufixed(0.1, a);
    b := to_sfixed(-1000, b);
    c := to_sfixed(-1, c);
    d := to_ufixed(0.5, d);
    e := to_sfixed(-0.2, e);
    report "a " & to_string(a) & " " & to_hstring(a) & " " & to_ostring(a) & " " & real'image(to_real(a));
    report "b " & to_string(b) & " " & to_hstring(b) & " " & to_ostring(b) & " " & integer'image(to_integer(b));
    report "c " & to_string(c) & " " & to_hstring(c) & " d " & to_string(d) & " " & to_hstring(d);
    report "e " & to_string(e) & " " & to_hstring(e) & " " & to_ostring(e) & " " & real'image(to_real(e));
    report "a*a " & to_string(a * a) & " bounds " & integer'image(ufixed_high(a, '*', a)) & " " & integer'image(ufixed_low(a, '*', a));
    report "a+d " & to_string(a + d) & " b*e " & to_string(b * e) & " " & real'image(to_real(b * e));
    p := resize(b / e, p);
    report "b/e " & to_string(p) & " " & real'image(to_real(p));
    report "recip e " & to_string(reciprocal(e)) & " " & real'image(to_real(reciprocal(e)));
    report "c*c " & to_string(c * c) & " -c " & to_string(-c) & " abs c " & to_string(abs c);
    report "resize b to e " & to_string(resize(b, e)) & " sat " & to_string(resize(b, e'high, e'low, fixed_saturate));
    report "resize e to b " & to_string(resize(e, b)) & " round " & to_string(resize(to_sfixed(-7.9, 4, -2), b));
    report "scalb a " & to_string(scalb(a, 5)) & " " & to_string(scalb(b, -6));
    report "from_hstring " & to_string(ufixed'(from_hstring("CC", -3, -10))) & " " & to_string(sfixed'(from_hstring("83", 10, 3)));
    report "from_ostring " & to_string(sfixed'(from_ostring("771", -2, -9)));
    wait;
  end process;
end architecture;
