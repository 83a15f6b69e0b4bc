library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
use ieee.fixed_pkg.all;
use ieee.fixed_float_types.all;
use ieee.float_pkg.all;

entity tb is
end entity;

architecture sim of tb is
  signal sig : sfixed(3 downto -4);
begin
  process
    variable a : sfixed(3 downto -4) := to_sfixed(2.75, 3, -4);
    variable b : sfixed(3 downto -4);
    variable u : ufixed(3 downto -4) := to_ufixed(5.5, 3, -4);
    variable big : sfixed(8 downto -8);
    variable f : float32;
    variable sl : std_logic_vector(7 downto 0);
    variable cout : std_ulogic;
  begin
    report "sig uninit " & to_string(sig) & " hex " & to_hstring(sig) & " oct " & to_ostring(sig);
    report "a+1.5 " & to_string(a + 1.5) & " 3-a " & to_string(3 - a) & " a*2 " & to_string(a * 2);
    report "a/0.5 " & to_string(a / 0.5) & " u+1 " & to_string(u + 1) & " u*0.25 " & to_string(u * 0.25);
    report "a>2.5 " & boolean'image(a > 2.5) & " a=2.75 " & boolean'image(a = 2.75) & " 3>a " & boolean'image(3 > a);
    report "maximum " & to_string(maximum(a, to_sfixed(-1, 3, -4))) & " minimum " & to_string(minimum(a, to_sfixed(-1, 3, -4)));
    report "?= " & std_ulogic'image(a ?= to_sfixed(2.75, 5, -2)) & " ?< " & std_ulogic'image(a ?< to_sfixed(3, 3, 0));
    report "is_negative " & boolean'image(is_negative(to_sfixed(-0.0625, 3, -4)));
    report "find_leftmost " & integer'image(find_leftmost(a, '1')) & " find_rightmost " & integer'image(find_rightmost(a, '1'));
    report "saturate " & to_string(saturate(sfixed'(3 downto -4 => '0'))) & " usat " & to_string(sfixed'(saturate(3, -4)));
    report "from_string " & to_string(sfixed'(from_string("0101.1100", 3, -4))) & " from_hstring " & to_string(from_hstring("2C", u));
    report "from_ostring " & to_string(ufixed'(from_ostring("054", 3, -3))) & " from_string sized " & to_string(from_string("1101.0011", b));
    report "to_sfixed(float) " & to_string(to_sfixed(to_float(-3.375, 8, 23), 3, -4)) & " to_float(sfixed) " & to_string(to_float(a, 8, 23));
    report "to_ufixed(float) " & to_string(to_ufixed(to_float(6.25, 8, 23), u));
    report "to_sfixed(signed) " & to_string(to_sfixed(to_signed(-37, 8), 7, 0)) & " to_unsigned " & to_string(to_unsigned(to_ufixed(13.5, 4, -1), 4));
    report "to_signed(a) " & to_string(to_signed(a, 8)) & " to_integer(a) " & integer'image(to_integer(a));
    report "to_integer(-2.5) " & integer'image(to_integer(to_sfixed(-2.5, 3, -4))) & " to_integer(u) " & integer'image(to_integer(u));
    report "add_carry";
    add_carry(to_ufixed(15.9375, 3, -4), to_ufixed(0.0625, 3, -4), '0', u, cout);
    report "add_carry " & to_string(u) & " cout " & std_ulogic'image(cout);
    report "divide " & to_string(divide(a, to_sfixed(3, 3, 0), fixed_truncate, 0));
    report "remainder " & to_string(remainder(a, to_sfixed(1.5, 3, -4))) & " modulo " & to_string(modulo(to_sfixed(-2.75, 3, -4), to_sfixed(1.5, 3, -4)));
    report "mod op " & to_string(to_sfixed(-2.75, 3, -4) mod to_sfixed(1.5, 3, -4)) & " rem op " & to_string(to_sfixed(-2.75, 3, -4) rem to_sfixed(1.5, 3, -4));
    report "shift " & to_string(a sll 2) & " " & to_string(a sra 1) & " " & to_string(a ror 3) & " " & to_string(shift_left(a, 1));
    report "logic " & to_string(a and to_sfixed(-1.0, 3, -4)) & " " & to_string(not a) & " " & std_ulogic'image(and a) & " " & std_ulogic'image(xor a);
    big := resize(a * a * a, big);
    report "cube " & to_string(big) & " = " & real'image(to_real(big));
    sl := to_slv(a);
    report "slv " & to_string(sl) & " to_sfixed(slv) " & to_string(to_sfixed(sl, 3, -4)) & " to_ufixed(slv) " & to_string(to_ufixed(sl, 3, -4));
    report "resize round half " & to_string(resize(to_sfixed(0.09375, 0, -5), 0, -4)) & " " & to_string(resize(to_sfixed(0.03125, 0, -5), 0, -4))
      & " " & to_string(resize(to_sfixed(-0.09375, 0, -5), 0, -4)) & " " & to_string(resize(to_sfixed(-0.03125, 0, -5), 0, -4));
    report "to_sfixed overflow " & to_string(to_sfixed(100.0, 3, -4)) & " " & to_string(to_sfixed(-100, 3, -4));
    report "ufixed of negative " & to_string(to_ufixed(-1.0, 3, -4));
    report "abs of min " & to_string(abs(to_sfixed(-8.0, 3, -4))) & " neg of min " & to_string(-to_sfixed(-8.0, 3, -4));
    b := to_sfixed(-8.0, 3, -4);
    report "to_real(min) " & real'image(to_real(b)) & " high/low " & integer'image(b'high) & " " & integer'image(b'low) & " length " & integer'image(b'length);
    report "scalb " & to_string(scalb(a, -2)) & " " & to_string(scalb(a, to_signed(3, 4)));
    wait;
  end process;
end architecture;
