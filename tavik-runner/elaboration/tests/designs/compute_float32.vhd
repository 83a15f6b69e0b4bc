library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
use ieee.float_pkg.all;
use std.textio.all;

entity tb is
  generic (N : natural := 200);
end entity;

architecture sim of tb is
begin
  process
    variable x, y, z, acc : float32;
    variable check : integer := 0;
    variable l : line;
  begin
    acc := to_float(1.0, acc);
    for i in 1 to N loop
      x := to_float(real(i) * 0.37 - 11.0, x);
      y := to_float(1.0 + real(i mod 17) / 8.0, y);
      z := (x * y + acc) / y;
      acc := acc * to_float(0.25, acc) + z;
      check := (check * 17 + to_integer(unsigned(to_slv(acc)(15 downto 0)))) mod 1000003;
    end loop;
    write(l, string'("acc=") & to_hstring(to_slv(acc)) & " check=" & integer'image(check)
      & " real=" & integer'image(integer(to_real(acc) * 1000.0)));
    writeline(output, l);
    wait;
  end process;
end architecture;
