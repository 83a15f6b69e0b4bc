library ieee;
use ieee.std_logic_1164.all;
use std.textio.all;

entity tb is
end entity;

architecture sim of tb is
begin
  process
    variable l : line;
    variable bv : bit_vector(8 downto 0) := "101000111";
    variable su : std_ulogic_vector(5 downto 0) := "1Z0X01";
    variable s2 : string(1 to 2);
    variable n : natural;
    variable t : time;
    variable ok : boolean;
  begin
    owrite(l, bv, right, 6);
    owrite(l, su, left, 4);
    hwrite(l, bv, right, 5);
    write(l, '|');
    report "[" & l.all & "]";
    deallocate(l);
    l := new string'("   abcdef 12.5 ns");
    sread(l, s2, n);
    report "first [" & s2(1 to n) & "] rest [" & l.all & "]";
    sread(l, s2, n);
    sread(l, s2, n);
    report "third [" & s2(1 to n) & "] " & integer'image(n);
    read(l, t, ok);
    report "time " & time'image(t) & " " & boolean'image(ok);
    sread(l, s2, n);
    report "at end " & integer'image(n);
    wait;
  end process;
end architecture;
