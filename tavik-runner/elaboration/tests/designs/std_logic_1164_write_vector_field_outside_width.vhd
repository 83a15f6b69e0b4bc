library ieee; use ieee.std_logic_1164.all; use std.textio.all;
entity tb is end;
architecture a of tb is
begin
  process
    variable l : line;
    variable v : std_logic_vector(3 downto 0) := "01XZ";
    variable i : integer := 2;
  begin
    write(l, v, right, i);
    report "first [" & l.all & "]";
    i := i - 3;
    write(l, v, left, i);
    report "not reached";
    wait;
  end process;
end;
