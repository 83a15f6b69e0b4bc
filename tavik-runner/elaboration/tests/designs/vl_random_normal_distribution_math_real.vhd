library ieee;
use ieee.math_real.all;
use std.textio.all;

-- statistics of random stimulus: distributions from uniform, sums printed to the last digit
entity tb is
end entity;

architecture sim of tb is
begin
  process
    variable s1 : positive := 1234;
    variable s2 : positive := 5678;
    variable u1, u2, r, sum, sumsq, mx, mn, acc : real := 0.0;
    variable hist : integer_vector(0 to 9) := (others => 0);
    variable l : line;
    variable k : integer;
    constant n : positive := 20000;
  begin
    mx := real'low;
    mn := real'high;
    for i in 1 to n loop
      uniform(s1, s2, u1);
      uniform(s1, s2, u2);
      -- Box-Muller
      r := sqrt(-2.0 * log(u1)) * cos(MATH_2_PI * u2);
      sum := sum + r;
      sumsq := sumsq + r * r;
      mx := maximum(mx, r);
      mn := minimum(mn, r);
      k := integer(floor((r + 5.0)));
      if k >= 0 and k <= 9 then
        hist(k) := hist(k) + 1;
      end if;
      acc := acc + exp(-u1) * sin(u2) + u1 ** 1.5 - (u2 mod 0.25) + round(u1 * 10.0) / 10.0 - trunc(-u2 * 3.0)
             + arctan(u1, u2 - 0.5) + ceil(u1 * 7.0) + sign(u2 - 0.5) * log10(1.0 + u1) + cbrt(u2) + tanh(u1 - u2);
    end loop;
    write(l, string'("mean "));
    write(l, real'image(sum / real(n)));
    write(l, string'(" var "));
    write(l, real'image(sumsq / real(n) - (sum / real(n)) ** 2));
    writeline(output, l);
    write(l, string'("max ") & real'image(mx) & " min " & real'image(mn));
    writeline(output, l);
    for i in hist'range loop
      write(l, i - 5, right, 3);
      write(l, string'(" "));
      write(l, hist(i), right, 6);
      write(l, string'(" "));
      write(l, string'(1 to hist(i) / 200 => '#'));
      writeline(output, l);
    end loop;
    write(l, string'("acc ") & real'image(acc) & " seeds " & integer'image(s1) & " " & integer'image(s2));
    writeline(output, l);
    write(l, string'("consts ") & real'image(MATH_PI) & " " & real'image(MATH_E) & " " & real'image(sqrt(2.0)) & " "
      & real'image(exp(1.0)) & " " & real'image(log2(1024.0)) & " " & real'image(log(MATH_E)) & " "
      & real'image(2.0 ** (-3)) & " " & real'image(10.0 ** 15) & " " & real'image(1.0 / 3.0));
    writeline(output, l);
    wait;
  end process;
end architecture;
