-- A bench of math_real: uniform random numbers from fixed seeds scaled to integer ranges, floor, ceil,
-- round, trunc, sqrt, exp, log, trigonometry and the real image of the results.
library ieee;
use ieee.math_real.all;

entity tb is
end entity tb;

architecture sim of tb is
begin
  process
    variable seed1 : positive := 42;
    variable seed2 : positive := 1234;
    variable r : real;
    variable k : integer;
    variable histogram : integer_vector(0 to 7) := (others => 0);
    variable total : real := 0.0;
  begin
    for i in 1 to 6 loop
      uniform(seed1, seed2, r);
      report "uniform " & integer'image(i) & ": " & real'image(r);
    end loop;
    for i in 1 to 800 loop
      uniform(seed1, seed2, r);
      k := integer(floor(r * 8.0));
      histogram(k) := histogram(k) + 1;
      total := total + r;
    end loop;
    for i in histogram'range loop
      report "bin " & integer'image(i) & ": " & integer'image(histogram(i));
    end loop;
    report "mean*1000 = " & integer'image(integer(total / 800.0 * 1000.0));
    report "seeds " & integer'image(seed1) & " " & integer'image(seed2);
    report "floor(2.5) = " & real'image(floor(2.5)) & ", floor(-2.5) = " & real'image(floor(-2.5));
    report "ceil(2.1) = " & real'image(ceil(2.1)) & ", ceil(-2.1) = " & real'image(ceil(-2.1));
    report "round(2.5) = " & real'image(round(2.5)) & ", round(-2.5) = " & real'image(round(-2.5));
    report "round(0.49) = " & real'image(round(0.49));
    report "trunc(-3.7) = " & real'image(trunc(-3.7)) & ", realmax(1.0, 2.0) = " & real'image(realmax(1.0, 2.0));
    report "integer(2.5) = " & integer'image(integer(2.5)) & ", integer(-2.5) = " & integer'image(integer(-2.5))
      & ", integer(3.5) = " & integer'image(integer(3.5));
    report "sqrt(2.0) = " & real'image(sqrt(2.0));
    report "sqrt(144.0) = " & real'image(sqrt(144.0));
    report "exp(1.0) = " & real'image(exp(1.0));
    report "log(100.0) = " & real'image(log(100.0)) & ", log10(1000.0) = " & real'image(log10(1000.0));
    report "log2(1024.0) = " & real'image(log2(1024.0));
    report "sin(pi/6) = " & real'image(sin(math_pi / 6.0));
    report "cos(0) = " & real'image(cos(0.0));
    report "arctan(1)*4 = " & real'image(arctan(1.0) * 4.0);
    report "2.0 ** 10 = " & real'image(2.0 ** 10) & ", 2.0 ** 0.5 = " & real'image(2.0 ** 0.5);
    report "sign(-4.2) = " & real'image(sign(-4.2)) & ", 7.5 mod 2.0 = " & real'image(7.5 mod 2.0);
    report "math_pi = " & real'image(math_pi);
    report "ceil(log2(1000)) = " & integer'image(integer(ceil(log2(1000.0))));
    wait;
  end process;
end architecture sim;
