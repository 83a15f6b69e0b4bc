-- A formatted table written with TEXTIO's justification, field widths and units to the standard output.
library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
use ieee.std_logic_textio.all;
use std.textio.all;

entity tb is
end entity tb;

architecture sim of tb is
begin
  process
    variable l : line;
    variable v : std_logic_vector(11 downto 0);
  begin
    write(l, string'("name"), left, 8);
    write(l, string'("value"), right, 8);
    write(l, string'("hex"), right, 6);
    write(l, string'("time"), right, 12);
    writeline(output, l);
    for i in 0 to 4 loop
      v := std_logic_vector(to_unsigned(i * 1000 + 7, 12));
      write(l, "row" & integer'image(i), left, 8);
      write(l, i * 1000 + 7, right, 8);
      write(l, string'("  "));
      hwrite(l, v, right, 4);
      write(l, i * 1500 ps, right, 12, ns);
      writeline(output, l);
    end loop;
    write(l, 3.14159, right, 10, 3);
    write(l, ' ');
    write(l, true, left, 6);
    write(l, '|');
    write(l, bit_vector'("1010"), right, 6);
    write(l, ' ');
    write(l, std_logic_vector'("1Z0X"));
    writeline(output, l);
    wait;
  end process;
end architecture sim;
