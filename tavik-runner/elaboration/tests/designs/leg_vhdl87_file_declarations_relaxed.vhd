library ieee;
use ieee.std_logic_1164.all;
use std.textio.all;

entity tb is
end entity;

architecture sim of tb is
  file out_file : text is out "leg_vhdl87_file.txt";
begin
  writer : process
    variable l : line;
  begin
    for i in 1 to 3 loop
      write(l, string'("line "));
      write(l, i * i);
      writeline(out_file, l);
    end loop;
    file_close(out_file);
    wait;
  end process;

  reader : process
    file in_file : text is in "leg_vhdl87_file.txt";
    variable l : line;
    variable n : integer;
    variable word : string(1 to 5);
  begin
    while not endfile(in_file) loop
      readline(in_file, l);
      read(l, word);
      read(l, n);
      report "read [" & word & "] " & integer'image(n);
    end loop;
    wait;
  end process;
end architecture;
