-- The textio corners a log parser meets: sread and swrite, bread, oread and hread of bit
-- vectors, owrite and hwrite of numeric_std values, reals in several notations, times
-- in every unit, to_string of reals with a format and character reads at the end of a line.
library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
use std.textio.all;

entity tb is
end entity tb;

architecture sim of tb is
begin
  process
    variable l, o : line;
    variable s    : string(1 to 8);
    variable n    : natural;
    variable bv   : bit_vector(7 downto 0);
    variable u    : unsigned(11 downto 0);
    variable sg   : signed(7 downto 0);
    variable r    : real;
    variable t    : time;
    variable c    : character;
    variable good : boolean;
  begin
    l := new string'("  token1 tok2");
    sread(l, s, n);
    write(o, "sread '" & s(1 to n) & "' " & integer'image(n));
    sread(l, s, n);
    write(o, " then '" & s(1 to n) & "' " & integer'image(n));
    sread(l, s, n);
    write(o, " then " & integer'image(n));
    writeline(output, o);

    l := new string'("10100101 245 A5");
    bread(l, bv, good);
    write(o, "bread " & to_string(bv) & " " & boolean'image(good));
    oread(l, bv, good);
    write(o, " oread " & to_string(bv) & " " & boolean'image(good));
    hread(l, bv, good);
    write(o, " hread " & to_string(bv) & " " & boolean'image(good));
    writeline(output, o);

    u := to_unsigned(2748, 12);
    sg := to_signed(-100, 8);
    hwrite(o, std_logic_vector(u));
    write(o, ' ');
    owrite(o, std_logic_vector(u));
    write(o, ' ');
    hwrite(o, std_logic_vector(sg), right, 6);
    write(o, ' ');
    swrite(o, "done");
    writeline(output, o);

    l := new string'("1.5 -2.0e-3 4.0E2 0.000001 1000.25");
    for i in 1 to 5 loop
      read(l, r, good);
      write(o, string'(" "));
      write(o, r, left, 0, 4);
      write(o, string'("/"));
      write(o, real'image(r));
    end loop;
    writeline(output, o);

    l := new string'("7 fs 8 ps 9 ns 10 us 11 ms 12 sec 1 min 1 hr");
    for i in 1 to 8 loop
      read(l, t, good);
      write(o, string'(" "));
      write(o, t, right, 0, ns);
    end loop;
    writeline(output, o);

    r := 3.14159;
    write(o, to_string(r, 2) & " " & to_string(r / 4.712385, 6) & " " & to_string(r * 1.0e10, 1) & " "
      & to_string(-r, 0));
    writeline(output, o);
    write(o, to_string(r, "%8.3f"));
    write(o, '|');
    write(o, to_string(255.0, "%e"));
    write(o, '|');
    write(o, to_string(-1.25, "%g"));
    writeline(output, o);

    l := new string'("ab");
    read(l, c, good);
    write(o, "char " & c & " " & boolean'image(good));
    read(l, c, good);
    write(o, " char " & c & " " & boolean'image(good));
    read(l, c, good);
    write(o, " past the end " & boolean'image(good) & " length " & integer'image(l'length));
    writeline(output, o);
    write(o, string'(""));
    writeline(output, o);
    write(o, string'("after an empty line"));
    writeline(output, o);
    wait;
  end process;
end architecture sim;
