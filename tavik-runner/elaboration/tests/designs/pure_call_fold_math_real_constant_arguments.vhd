-- Calls of math_real functions and of a user's pure function with constant arguments, inside loops and
-- in the bodies of other functions: each value as the run computes it.
library ieee;
use ieee.math_real.all;

entity tb is
end entity;

architecture bench of tb is
  constant QUARTER : real := MATH_PI / 4.0;

  function poly(x : real; n : natural) return real is
    variable sum : real := 0.0;
    variable term : real := 1.0;
  begin
    for i in 0 to n loop
      sum := sum + term;
      term := term * x;
    end loop;
    return sum;
  end function;

  function scaled_exp(x : real) return real is
  begin
    return exp(x) * poly(0.5, 10);
  end function;
begin
  process
    variable acc : real := 0.0;
  begin
    report "sin " & real'image(sin(QUARTER)) & " cos " & real'image(cos(QUARTER));
    report "sqrt " & real'image(sqrt(2.0)) & " exp " & real'image(exp(1.5));
    report "log " & real'image(log(10.0)) & " arctan " & real'image(arctan(1.0));
    report "log2 " & real'image(log2(8.0)) & " high " & real'image(log(real'high));
    for i in 1 to 3 loop
      acc := acc + exp(0.25) + sqrt(real'high) + poly(0.5, 4);
    end loop;
    report "acc " & real'image(acc);
    report "scaled " & real'image(scaled_exp(real(3)));
    report "exp of large " & real'image(exp(800.0));
    wait;
  end process;
end architecture;
