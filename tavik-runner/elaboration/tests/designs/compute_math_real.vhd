library ieee;
use ieee.math_real.all;
use std.textio.all;

entity tb is
  generic (N : natural := 500);
end entity;

architecture sim of tb is
begin
  process
    variable s1 : positive := 42;
    variable s2 : positive := 4711;
    variable u, x, acc : real := 0.0;
    variable l : line;
  begin
    for i in 1 to N loop
      uniform(s1, s2, u);
      x := u * MATH_2_PI;
      acc := acc + sin(x) * cos(x / 2.0) + sqrt(u + 1.0) - log(u + 0.5) + exp(-u) + arctan(u);
      acc := acc + realmax(floor(u * 10.0), ceil(u * 3.0)) * 0.001;
    end loop;
    write(l, string'("s1=") & integer'image(s1) & " s2=" & integer'image(s2)
      & " acc=" & integer'image(integer(acc * 1000.0)));
    writeline(output, l);
    wait;
  end process;
end architecture;
