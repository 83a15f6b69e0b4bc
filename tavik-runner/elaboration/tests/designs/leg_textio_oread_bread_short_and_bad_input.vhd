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
    variable v6 : std_logic_vector(5 downto 0);
    variable v8 : std_logic_vector(7 downto 0);
    variable v3 : std_logic_vector(2 downto 0);
    variable ok : boolean;
  begin
    l := new string'("  57 101  ZX1 12");
    oread(l, v6, ok);
    report "oread 57 ok=" & boolean'image(ok) & " v=" & to_string(v6);
    read(l, v3, ok);
    report "read 101 ok=" & boolean'image(ok) & " v=" & to_string(v3);
    read(l, v3, ok);
    report "read ZX1 ok=" & boolean'image(ok) & " v=" & to_string(v3);
    hread(l, v8, ok);
    report "hread 12 ok=" & boolean'image(ok) & " v=" & to_string(v8);
    hread(l, v8, ok);
    report "hread at end ok=" & boolean'image(ok);
    deallocate(l);
    l := new string'("1_0_1_1_0_0_1_1");
    read(l, v8, ok);
    report "read with underscores ok=" & boolean'image(ok) & " v=" & to_string(v8);
    deallocate(l);
    l := new string'("");
    owrite(l, v6);
    write(l, ' ');
    hwrite(l, v6);
    write(l, ' ');
    hwrite(l, std_logic_vector'("1X10"));
    report "written: " & l.all;
    wait;
  end process;
end architecture;
