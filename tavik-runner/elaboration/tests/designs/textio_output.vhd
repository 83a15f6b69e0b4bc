library ieee;
use ieee.std_logic_1164.all;
use std.textio.all;

entity tb is
end entity tb;

architecture sim of tb is
begin
  process
    variable l : line;
    variable v : std_logic_vector(11 downto 0) := x"A5C";
  begin
    write(l, 42);
    write(l, string'(" and "));
    write(l, -7, right, 5);
    write(l, string'("|"));
    write(l, 13, left, 4);
    write(l, string'("|"));
    writeline(output, l);
    hwrite(l, v);
    write(l, ' ');
    write(l, v);
    write(l, ' ');
    owrite(l, v);
    writeline(output, l);
    write(l, 3.25);
    write(l, ' ');
    write(l, 2.0 / 3.0, right, 0, 3);
    write(l, ' ');
    write(l, 1.5e10);
    writeline(output, l);
    write(l, 15 ns);
    write(l, ' ');
    write(l, 2500 ps, left, 0, ns);
    write(l, ' ');
    write(l, true);
    write(l, ' ');
    write(l, bit'('1'));
    writeline(output, l);
    swrite(l, "done");
    writeline(output, l);
    report "end";
    wait;
  end process;
end architecture sim;
