-- float_pkg on lines and in texts through its aliases: write, bwrite, owrite and hwrite of float32 with
-- justification, read of the colon form and of plain bits, oread and hread, a failing read with the good
-- flag, from_string of each class, and to_StdLogicVector and to_bstring.
library ieee;
use ieee.std_logic_1164.all;
use ieee.float_pkg.all;
use std.textio.all;
entity tb is
end entity;
architecture a of tb is
begin
  process
    variable l : line;
    variable x, y : float32;
    variable good : boolean;
  begin
    x := to_float(-6.5);
    write(l, x);
    write(l, '|');
    bwrite(l, to_float(1.0));
    write(l, '|');
    owrite(l, x, right, 14);
    write(l, '|');
    hwrite(l, x, left, 10);
    write(l, '|');
    hex_write(l, to_float(0.15625));
    report "w " & l.all;
    deallocate(l);
    l := new string'("0:10000001:01000000000000000000000 01000000001000000000000000000000 37710000000 C1480000 zz");
    read(l, y, good);
    report "r1 " & boolean'image(good) & " " & real'image(to_real(y));
    read(l, y);
    report "r2 " & real'image(to_real(y));
    oread(l, y, good);
    report "r3 " & boolean'image(good) & " " & real'image(to_real(y));
    hread(l, y, good);
    report "r4 " & boolean'image(good) & " " & real'image(to_real(y));
    hread(l, y, good);
    report "r5 " & boolean'image(good);
    deallocate(l);
    report "s " & real'image(to_real(from_string("0:01111110:00000000000000000000000", y))) & " "
      & valid_fpstate'image(classfp(from_string("1:11111111:00000000000000000000000", y))) & " "
      & valid_fpstate'image(classfp(from_hstring("7FC00000", y))) & " "
      & valid_fpstate'image(classfp(from_ostring("00000000001", y))) & " "
      & to_string(to_StdLogicVector(x)) & " " & to_bstring(x) & " " & to_hex_string(x) & " "
      & to_octal_string(x);
    wait;
  end process;
end architecture;
