library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
use std.textio.all;

entity tb is end entity;
architecture sim of tb is
begin
  process
    variable l : line;
    variable ok : boolean;
    variable i : integer;
    variable r : real;
    variable b : boolean;
    variable bt : bit;
    variable bv : bit_vector(7 downto 0);
    variable c : character;
    variable t : time;
    variable s5 : string(1 to 5);
    variable slv : std_logic_vector(11 downto 0);
    variable sl : std_logic;
    variable u : unsigned(7 downto 0);
    variable sg : signed(7 downto 0);
  begin
    -- write with justification and field widths
    write(l, integer'(42), right, 6); write(l, string'("|"));
    write(l, integer'(-17), left, 6); write(l, string'("|"));
    write(l, true, right, 7); write(l, string'("|"));
    write(l, false, left, 7); write(l, string'("|"));
    write(l, bit'('1'), right, 3); write(l, string'("|"));
    write(l, bit_vector'("1011"), left, 6); write(l, string'("|"));
    write(l, character'('x'), right, 4); write(l, string'("|"));
    write(l, string'("abc"), right, 5); write(l, string'("|"));
    writeline(output, l);
    write(l, 3.14159, right, 12, 3); write(l, string'("|"));
    write(l, -0.5, left, 10, 2); write(l, string'("|"));
    write(l, 1.0e10); write(l, string'("|"));
    write(l, 2.5, right, 0, 0); write(l, string'("|"));
    writeline(output, l);
    write(l, 25 ns, right, 10); write(l, string'("|"));
    write(l, 1500 ps, left, 12, ns); write(l, string'("|"));
    write(l, 3 us, right, 0, ps); write(l, string'("|"));
    write(l, time'(0 fs)); write(l, string'("|"));
    writeline(output, l);
    -- std_logic writes
    slv := x"A5C";
    write(l, slv); write(l, ' ');
    hwrite(l, slv); write(l, ' ');
    owrite(l, slv); write(l, ' ');
    bwrite(l, slv); write(l, ' ');
    hwrite(l, std_logic_vector'("1XZ01"), right, 8); write(l, ' ');
    owrite(l, std_logic_vector'("10101"), left, 5); write(l, '|');
    writeline(output, l);
    u := to_unsigned(200, 8); sg := to_signed(-100, 8);
    write(l, to_hstring(u) & " " & to_ostring(u) & " " & to_hstring(sg) & " " & to_ostring(sg) & " " & to_string(sg));
    writeline(output, l);
    swrite(l, "swrite text");
    writeline(output, l);
    -- reads
    l := new string'("  123 -4.5e2 TRUE 1 10010110 Z 15 ns hello");
    read(l, i, ok); report "int " & integer'image(i) & " " & boolean'image(ok);
    read(l, r, ok); report "real " & real'image(r) & " " & boolean'image(ok);
    read(l, b, ok); report "bool " & boolean'image(b) & " " & boolean'image(ok);
    read(l, bt, ok); report "bit " & bit'image(bt) & " " & boolean'image(ok);
    read(l, bv, ok); report "bv " & to_string(bv) & " " & boolean'image(ok);
    read(l, c); read(l, c); report "char " & character'image(c);
    read(l, t, ok); report "time " & time'image(t) & " " & boolean'image(ok);
    read(l, c);
    read(l, s5, ok); report "str " & s5 & " " & boolean'image(ok);
    read(l, i, ok); report "past end " & boolean'image(ok) & " len " & integer'image(l'length);
    deallocate(l);
    l := new string'("A5C 7_1 10_1 bad");
    hread(l, slv, ok); report "hread " & to_string(slv) & " " & boolean'image(ok);
    oread(l, slv(5 downto 0), ok); report "oread " & to_string(slv(5 downto 0)) & " " & boolean'image(ok);
    bread(l, slv(2 downto 0), ok); report "bread " & to_string(slv(2 downto 0)) & " " & boolean'image(ok);
    hread(l, u, ok); report "hread bad " & boolean'image(ok);
    deallocate(l);
    l := new string'("   trimmed words  here");
    sread(l, s5, i); report "sread '" & s5(1 to i) & "' n=" & integer'image(i);
    sread(l, s5, i); report "sread '" & s5(1 to i) & "' n=" & integer'image(i);
    deallocate(l);
    l := new string'("U X 0 1 Z W L H -");
    for k in 1 to 9 loop
      read(l, sl, ok);
      write(l, string'(""));
      report "sl " & std_logic'image(sl) & " " & boolean'image(ok);
    end loop;
    wait;
  end process;
end architecture;
