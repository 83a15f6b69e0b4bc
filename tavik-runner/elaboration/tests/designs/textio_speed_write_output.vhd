-- Many lines written to OUTPUT with WRITE and WRITELINE, with justified fields.
use std.textio.all;

entity tb is
  generic (N : natural := 40);
end entity;

architecture bench of tb is
begin
  process
    variable l : line;
  begin
    for i in 1 to N loop
      write(l, string'("line "));
      write(l, i);
      write(l, ' ');
      write(l, i * 17 mod 1000, right, 6);
      write(l, i * i, left, 8);
      write(l, '|');
      writeline(output, l);
    end loop;
    wait;
  end process;
end architecture;
