library ieee;
use ieee.std_logic_1164.all;
use ieee.std_logic_textio.all;
use std.textio.all;

entity tb is
end entity;

architecture sim of tb is
begin
  process
    variable l : line;
    variable v : std_logic_vector(9 downto 0) := "1011001110";
    variable t : time;
    variable r : real;
    variable ok : boolean;
    variable i : integer;
  begin
    write(l, v, right, 14);
    write(l, '|');
    write(l, v, left, 12);
    write(l, '|');
    report "bits fields [" & l.all & "]";
    deallocate(l);
    hwrite(l, v, right, 6);
    write(l, '|');
    hwrite(l, v, left, 5);
    write(l, '|');
    owrite(l, v);
    report "hex and octal fields [" & l.all & "]";
    deallocate(l);
    write(l, 42, left, 6);
    write(l, -7, right, 5);
    write(l, true, right, 7);
    write(l, 'x', left, 3);
    write(l, string'("end"));
    report "scalars [" & l.all & "]";
    deallocate(l);
    write(l, 1500 ps, right, 12, ns);
    write(l, ' ');
    write(l, 3 us);
    write(l, ' ');
    write(l, 2.0 / 3.0, right, 0, 4);
    write(l, ' ');
    write(l, 1.0e-3);
    report "time and real [" & l.all & "]";
    deallocate(l);
    l := new string'("  25 ns  1.25 us 17.0 x");
    read(l, t, ok);
    report "read time " & time'image(t) & " ok " & boolean'image(ok);
    read(l, t, ok);
    report "read time " & time'image(t) & " ok " & boolean'image(ok);
    read(l, r, ok);
    report "read real ok " & boolean'image(ok) & " value*100 " & integer'image(integer(r * 100.0));
    read(l, i, ok);
    report "read integer after x ok " & boolean'image(ok);
    wait;
  end process;
end architecture;
