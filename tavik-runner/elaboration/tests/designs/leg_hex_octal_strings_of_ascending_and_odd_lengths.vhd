library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
use std.textio.all;

entity tb is
end entity;

architecture sim of tb is
  constant pattern : std_logic_vector(0 to 11) := "1101Z0X11HL0";
begin
  process
    variable up : std_logic_vector(0 to 8);
    variable l : line;
  begin
    for len in 1 to 9 loop
      up(0 to len - 1) := pattern(0 to len - 1);
      write(l, string'("len "));
      write(l, len);
      write(l, string'(" up hex "));
      write(l, to_hstring(up(0 to len - 1)));
      write(l, string'(" oct "));
      write(l, to_ostring(up(0 to len - 1)));
      write(l, string'(" signed hex "));
      write(l, to_hstring(signed(up(0 to len - 1))));
      write(l, string'(" unsigned oct "));
      write(l, to_ostring(unsigned(up(0 to len - 1))));
      write(l, string'(" hwrite "));
      hwrite(l, up(0 to len - 1));
      write(l, string'(" bits "));
      write(l, up(0 to len - 1));
      writeline(output, l);
    end loop;
    report "signed 1X1 hex " & to_hstring(signed'("1X1")) & " 10001 " & to_hstring(signed'("10001"))
      & " unsigned 10001 " & to_hstring(unsigned'("10001"));
    wait;
  end process;
end architecture;
