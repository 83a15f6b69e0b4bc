library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
use std.textio.all;

entity tb is
  generic (N : natural := 100);
end entity;

architecture sim of tb is
begin
  process
    variable l, log : line;
    variable v : std_logic_vector(31 downto 0);
    variable total : natural := 0;
    variable h : natural := 0;
  begin
    for i in 1 to N loop
      v := std_logic_vector(to_unsigned((i mod 50000) * 40503 mod 65536, 16) & to_unsigned(i mod 65536, 16));
      write(l, string'("item ") & integer'image(i) & ": ");
      write(l, to_hstring(v));
      write(l, ' ');
      write(l, to_string(v(7 downto 0)));
      write(l, string'(" t="));
      write(l, i * 10 ns);
      write(l, string'(" b="));
      write(l, i mod 3 = 0);
      write(l, string'(" r="));
      write(l, integer'image(-i * 7), right, 8);
      total := total + l'length;
      for k in l'range loop
        h := (h * 31 + character'pos(l(k))) mod 1000003;
      end loop;
      if i mod 25 = 0 then
        log := l;
        writeline(output, log);
        l := null;
      else
        deallocate(l);
      end if;
    end loop;
    write(l, string'("total=") & integer'image(total) & " hash=" & integer'image(h));
    writeline(output, l);
    wait;
  end process;
end architecture;
