-- Stimulus generated with math_real (sin, cos, sqrt, log, exp, uniform) converted to float32 and back,
-- float arithmetic with to_string of the results, and a tolerance check between real and float paths.
library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
use ieee.math_real.all;
use ieee.float_pkg.all;

entity tb is
end entity;

architecture sim of tb is
  function fmt(r : real) return string is
  begin
    return to_string(r, 4);
  end function;
begin
  process
    variable seed1 : positive := 17;
    variable seed2 : positive := 4242;
    variable u : real;
    variable a, b, c : float32;
    variable h : float64;
    variable total : real := 0.0;
    variable ftotal : float32 := to_float(0.0);
    variable picks : integer_vector(0 to 5);
  begin
    for i in 0 to 5 loop
      uniform(seed1, seed2, u);
      picks(i) := integer(floor(u * 100.0));
    end loop;
    report "picks " & to_string(picks(0)) & " " & to_string(picks(1)) & " " & to_string(picks(2)) & " "
      & to_string(picks(3)) & " " & to_string(picks(4)) & " " & to_string(picks(5));
    for k in 0 to 4 loop
      u := sin(MATH_PI * real(k) / 8.0) + cos(MATH_PI * real(k) / 3.0);
      a := to_float(u);
      total := total + u;
      ftotal := ftotal + a;
      report "k " & integer'image(k) & " wave " & fmt(u) & " float " & fmt(to_real(a));
    end loop;
    report "totals " & fmt(total) & " " & fmt(to_real(ftotal)) & " close "
      & boolean'image(abs(total - to_real(ftotal)) < 1.0e-5);
    a := to_float(2.0);
    b := sqrt(a);
    c := b * b;
    report "sqrt2 " & fmt(to_real(b)) & " squared " & fmt(to_real(c)) & " math " & fmt(sqrt(2.0));
    report "log " & fmt(log(10.0)) & " " & fmt(log2(1024.0)) & " " & fmt(log10(0.001)) & " exp "
      & fmt(exp(1.0)) & " pow " & fmt(2.0 ** 0.5) & " round " & fmt(round(-2.5)) & " " & fmt(ceil(1.2));
    a := to_float(-6.5);
    b := to_float(0.25);
    report "float ops " & to_string(a + b) & " " & fmt(to_real(a / b)) & " " & fmt(to_real(abs a))
      & " cmp " & boolean'image(a < b) & " " & boolean'image(a = to_float(-6.5));
    h := to_float(1.0 / 3.0, h);
    report "float64 third " & to_string(to_real(h), 10) & " bits " & to_hstring(to_slv(to_float(1.5)));
    wait;
  end process;
end architecture;
