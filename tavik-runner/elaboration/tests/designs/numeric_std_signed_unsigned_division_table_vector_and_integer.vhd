-- A table of signed and unsigned division, rem and mod over small operands, vector by vector, vector by
-- integer and integer by vector, printed one dividend per line (zero divisors left out).
library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
use std.textio.all;

entity tb is
end entity tb;

architecture sim of tb is
begin
  process
    variable l : line;
    variable a : signed(3 downto 0);
    variable b : signed(2 downto 0);
    variable ua : unsigned(3 downto 0);
    variable ub : unsigned(2 downto 0);
  begin
    for i in -8 to 7 loop
      a := to_signed(i, 4);
      write(l, integer'image(i) & ":");
      for j in -4 to 3 loop
        if j /= 0 then
          b := to_signed(j, 3);
          write(l, " " & integer'image(to_integer(a / b)) & "," & integer'image(to_integer(a rem b)) & ","
            & integer'image(to_integer(a mod b)));
        end if;
      end loop;
      write(l, string'(" |"));
      for j in -9 to 9 loop
        if j /= 0 then
          write(l, " " & integer'image(to_integer(a / j)) & "," & integer'image(to_integer(a rem j)) & ","
            & integer'image(to_integer(a mod j)));
        end if;
      end loop;
      writeline(output, l);
    end loop;
    for i in -20 to 20 loop
      write(l, integer'image(i) & " by vectors:");
      for j in -8 to 7 loop
        if j /= 0 then
          a := to_signed(j, 4);
          write(l, " " & to_string(i / a) & "," & to_string(i rem a) & "," & to_string(i mod a));
        end if;
      end loop;
      writeline(output, l);
    end loop;
    for i in 0 to 15 loop
      ua := to_unsigned(i, 4);
      write(l, integer'image(i) & " unsigned:");
      for j in 1 to 7 loop
        ub := to_unsigned(j, 3);
        write(l, " " & to_string(ua / ub) & "," & to_string(ua rem ub) & "," & to_string(ua mod ub));
      end loop;
      for j in 1 to 20 loop
        write(l, " " & to_string(ua / j) & "," & to_string(ua rem j) & "," & to_string(ua mod j));
      end loop;
      for j in 1 to 7 loop
        ub := to_unsigned(j, 3);
        write(l, " " & to_string((i + 3) / ub) & "," & to_string((i + 3) mod ub));
      end loop;
      writeline(output, l);
    end loop;
    wait;
  end process;
end architecture sim;
