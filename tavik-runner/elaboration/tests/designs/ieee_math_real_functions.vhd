-- ieee.math_real as models use it: roots, powers, logarithms, the trigonometric and hyperbolic functions
-- and their inverses, the rounding functions on halves and negatives, sign, mod and realmax, the
-- constants, and log2 sizing of a counter; values are printed rounded to six decimals.
library ieee;
use ieee.math_real.all;
entity tb is
end entity;
architecture a of tb is
  function fmt(x : real) return string is
  begin
    return real'image(round(x * 1.0e6) / 1.0e6);
  end function;
  constant depth : positive := 1000;
  constant addr_bits : natural := integer(ceil(log2(real(depth))));
  type real_list is array (natural range <>) of real;
  constant halves : real_list := (2.5, -2.5, 3.5, -3.5, 0.49999, -0.5, 1.0e10 + 0.5, 7.0);
begin
  process
  begin
    report "root " & fmt(sqrt(2.0)) & " " & fmt(cbrt(-27.0)) & " " & fmt(sqrt(0.0)) & " "
      & fmt(2.0 ** 0.5) & " " & fmt(10.0 ** (-2.0)) & " " & fmt(realmax(2.0, -3.0)) & " "
      & fmt(realmin(2.0, -3.0));
    report "exp " & fmt(exp(1.0)) & " " & fmt(exp(-2.0)) & " " & fmt(log(math_e)) & " "
      & fmt(log(100.0)) & " " & fmt(log2(1024.0)) & " " & fmt(log10(0.001)) & " " & fmt(log(8.0, 2.0))
      & " " & integer'image(addr_bits);
    report "trig " & fmt(sin(math_pi / 6.0)) & " " & fmt(cos(math_pi / 3.0)) & " " & fmt(tan(math_pi_over_4))
      & " " & fmt(sin(-math_pi_over_2)) & " " & fmt(cos(math_2_pi)) & " " & fmt(sin(100.0));
    report "inv " & fmt(arcsin(0.5)) & " " & fmt(arccos(-1.0)) & " " & fmt(arctan(1.0)) & " "
      & fmt(arctan(1.0, -1.0)) & " " & fmt(arctan(-1.0, -1.0)) & " " & fmt(arctan(0.0, 2.0));
    report "hyp " & fmt(sinh(1.0)) & " " & fmt(cosh(1.0)) & " " & fmt(tanh(0.5)) & " " & fmt(arcsinh(1.0))
      & " " & fmt(arccosh(2.0)) & " " & fmt(arctanh(0.5));
    for i in halves'range loop
      report "rnd " & real'image(halves(i)) & " " & real'image(ceil(halves(i))) & " "
        & real'image(floor(halves(i))) & " " & real'image(round(halves(i))) & " "
        & real'image(trunc(halves(i))) & " " & real'image(sign(halves(i)));
    end loop;
    report "mod " & fmt(5.5 mod 2.0) & " " & fmt((-5.5) mod 2.0) & " " & fmt(5.5 mod (-2.0)) & " "
      & fmt(sign(0.0)) & " " & fmt(realmax(-0.0, 0.0));
    report "const " & fmt(math_pi) & " " & fmt(math_sqrt_2) & " " & fmt(math_log_of_2) & " "
      & fmt(math_1_over_e) & " " & fmt(math_deg_to_rad * 180.0) & " " & fmt(math_rad_to_deg);
    assert abs (sin(0.7) ** 2 + cos(0.7) ** 2 - 1.0) < 1.0e-12 report "sin^2 + cos^2 differs from 1" severity failure;
    assert abs (exp(log(12.5)) - 12.5) < 1.0e-9 report "exp(log(x)) differs from x" severity failure;
    report "done";
    wait;
  end process;
end architecture;
