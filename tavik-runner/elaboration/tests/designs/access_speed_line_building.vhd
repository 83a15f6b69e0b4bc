library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
use std.textio.all;
entity tb is
  generic (N : integer := 100);
end entity;
architecture a of tb is
begin
  process
    variable l : line;
    variable sum : integer := 0;
  begin
    for i in 1 to N loop
      write(l, string'("cycle "));
      write(l, i);
      write(l, string'(" data=0x"));
      write(l, to_hstring(to_unsigned(((i mod 50000) * 40503) mod 65536, 16)));
      write(l, ' ');
      write(l, i * 3, right, 8);
      sum := (sum + l'length * 7 + character'pos(l(l'right))) mod 1000003;
      deallocate(l);
    end loop;
    report "lines " & integer'image(sum);
    wait;
  end process;
end architecture;
