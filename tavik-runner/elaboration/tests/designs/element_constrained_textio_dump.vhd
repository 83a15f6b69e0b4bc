library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
use std.textio.all;

entity tb is
end entity tb;

architecture sim of tb is
  type slv_array is array (natural range <>) of std_logic_vector;
  subtype word_array is slv_array(open)(15 downto 0);
  signal table : word_array(0 to 5);

  procedure dump(constant title : in string; constant a : in slv_array) is
    variable l : line;
  begin
    write(l, title & " (" & integer'image(a'length) & " x " & integer'image(a(a'left)'length) & ")");
    writeline(output, l);
    for i in a'range loop
      write(l, string'("  ["));
      write(l, i);
      write(l, string'("] "));
      hwrite(l, a(i));
      write(l, ' ');
      write(l, a(i));
      writeline(output, l);
    end loop;
  end procedure dump;
begin
  process
    variable squares : slv_array(1 to 3)(7 downto 0);
  begin
    for i in table'range loop
      table(i) <= std_logic_vector(to_unsigned(i * 4099, 16));
    end loop;
    for i in squares'range loop
      squares(i) := std_logic_vector(to_unsigned(i * i, 8));
    end loop;
    wait for 1 ns;
    dump("table", table);
    dump("squares", squares);
    dump("slice", table(2 to 3));
    wait;
  end process;
end architecture sim;
