-- Lines of integers, hexadecimal vectors and justified fields written with WRITE, HWRITE and WRITELINE,
-- then read back whole with READLINE; the count and total length of the lines and the last one.
library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
use std.textio.all;

entity tb is
  generic (N : natural := 300);
end entity;

architecture bench of tb is
begin
  process
    file f : text;
    variable l, m : line;
    variable total : natural := 0;
    variable lines_read : natural := 0;
  begin
    file_open(f, "lines.txt", write_mode);
    for i in 1 to N loop
      write(l, i);
      write(l, string'(": "));
      hwrite(l, std_logic_vector(to_unsigned(i * 97 mod 65536, 16)));
      write(l, ' ');
      write(l, i * 3, left, 10);
      write(l, string'("| done"));
      writeline(f, l);
    end loop;
    file_close(f);
    file_open(f, "lines.txt", read_mode);
    while not endfile(f) loop
      readline(f, l);
      total := total + l'length;
      lines_read := lines_read + 1;
    end loop;
    file_close(f);
    write(m, string'("lines ") & integer'image(lines_read) & " bytes " & integer'image(total) & " [" & l.all & "]");
    writeline(output, m);
    wait;
  end process;
end architecture;
