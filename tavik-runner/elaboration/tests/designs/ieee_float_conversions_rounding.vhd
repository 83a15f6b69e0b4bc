-- float_pkg conversions and rounding: to_float from integers, reals, signed, unsigned, slv and fixed
-- values, back to each of them, resize between float32, float64 and a small float, the four rounding
-- styles on ties, mac and the named arithmetic functions, and from_string with the texts.
library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
use ieee.float_pkg.all;
use ieee.fixed_pkg.all;
use ieee.fixed_float_types.all;
entity tb is
end entity;
architecture a of tb is
  subtype small is float(5 downto -4);
  function r(x : float) return string is
  begin
    return real'image(to_real(x));
  end function;
begin
  process
    variable a, b, c : float32;
    variable d : float64;
    variable h : small;
    variable v : std_logic_vector(31 downto 0);
  begin
    a := to_float(1000, a);
    b := to_float(to_signed(-77, 8), b);
    c := to_float(to_unsigned(200, 8), c);
    report "from " & r(a) & " " & r(b) & " " & r(c) & " " & r(to_float(to_sfixed(-2.75, 3, -2), c))
      & " " & r(to_float(to_ufixed(5.5, 3, -1), c)) & " " & r(to_float(-0.0625));
    v := to_slv(to_float(-1.5));
    report "slv " & to_hstring(v) & " " & r(to_float(v, 8, 23)) & " "
      & r(to_float(std_logic_vector'(x"40490FDB"), 8, 23));
    a := to_float(-1234.567);
    report "to " & integer'image(to_integer(a)) & " " & to_string(to_signed(a, 12)) & " "
      & to_string(to_unsigned(to_float(77.6), 8)) & " " & to_string(to_sfixed(a, 11, -3)) & " "
      & to_string(to_ufixed(to_float(5.3), 3, -3)) & " " & to_string(to_slv(to_float(2.0)));
    -- resize between widths, with the small format overflowing and losing precision
    d := resize(to_float(0.1), 11, 52);
    h := resize(to_float(3.3), h);
    report "rs " & real'image(to_real(d)) & " " & r(h) & " " & to_string(h) & " "
      & r(resize(to_float(100000.0), h)) & " " & r(resize(to_float(-1.0e-3), h)) & " "
      & r(resize(to_float(1.0 / 3.0, d), 8, 23));
    -- ties between two float32 neighbours: 1 + 2**-24 is halfway
    report "rn " & r(to_float(1.0 + 2.0 ** (-24), 8, 23, round_nearest)) & " "
      & r(to_float(1.0 + 2.0 ** (-24), 8, 23, round_inf)) & " "
      & r(to_float(-(1.0 + 2.0 ** (-24)), 8, 23, round_neginf)) & " "
      & r(to_float(1.0 + 3.0 * 2.0 ** (-24), 8, 23, round_zero)) & " "
      & r(to_float(1.0 + 3.0 * 2.0 ** (-24), 8, 23, round_nearest));
    a := to_float(1.5);
    b := to_float(-0.25);
    c := to_float(10.0);
    report "fn " & r(add(a, b)) & " " & r(subtract(a, b)) & " " & r(multiply(a, c)) & " "
      & r(divide(c, a)) & " " & r(mac(a, b, c)) & " " & r(reciprocal(b)) & " " & r(remainder(c, a))
      & " " & r(modulo(c, -a)) & " " & r(dividebyp2(c, to_float(4.0))) & " " & r(maximum(a, b))
      & " " & r(minimum(a, b));
    report "str " & to_string(a) & " " & to_ostring(b) & " " & to_hstring(c) & " "
      & r(from_string("0:10000010:01000000000000000000000", 8, 23)) & " "
      & r(from_hstring("C1200000", 8, 23)) & " " & boolean'image(eq(a, to_float(1.5)))
      & boolean'image(lt(b, a)) & boolean'image(std_match(a, a));
    wait;
  end process;
end architecture;
