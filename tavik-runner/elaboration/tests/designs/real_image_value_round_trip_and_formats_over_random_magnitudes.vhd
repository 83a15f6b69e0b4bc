library ieee;
use ieee.math_real.all;
use std.textio.all;
entity tb is end entity;
architecture sim of tb is
begin
  process
    variable s1 : positive := 12345;
    variable s2 : positive := 6789;
    variable r, v : real;
    variable l : line;
    variable e : integer;
  begin
    for i in 1 to 400 loop
      uniform(s1, s2, r);
      uniform(s1, s2, v);
      e := integer(trunc(v * 80.0)) - 40;
      if i mod 7 = 0 then
        e := e + 7;
      end if;
      r := (r - 0.5) * 10.0 ** e;
      if i mod 11 = 0 then
        r := round(r * 1000.0) / 1000.0;
      end if;
      write(l, real'image(r) & " " & to_string(r, 4) & " " & to_string(r, "%.3e") & " " & to_string(r, "%g") & " ");
      write(l, r, right, 0, 5);
      write(l, string'(" "));
      write(l, r);
      write(l, string'(" "));
      write(l, real'value(real'image(r)) = r);
      writeline(output, l);
    end loop;
    wait;
  end process;
end architecture;
