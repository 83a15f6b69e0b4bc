-- Test vectors read from a line with ieee.std_logic_textio as old benches
-- do: hread into a vector narrower than its digits (the spare bits zero, and
-- not zero), read of a token with an X, a single std_logic, oread, and a
-- read with a good flag after an integer on junk.
library ieee;
use ieee.std_logic_1164.all;
use ieee.std_logic_textio.all;
use ieee.std_logic_unsigned.all;
use std.textio.all;

entity tb is
end tb;

architecture bench of tb is
begin
  process
    variable l, o : line;
    variable v6 : std_logic_vector(5 downto 0);
    variable v8 : std_logic_vector(7 downto 0);
    variable b : std_logic;
    variable ok : boolean;
    variable n : integer;
  begin
    l := new string'("2F 3a 10X1_0110 U 77 7F");
    hread(l, v6, ok);
    report "hread 6 bits 2F: " & boolean'image(ok) & " " & integer'image(conv_integer(v6));
    hread(l, v8);
    report "hread 3a: " & integer'image(conv_integer(v8));
    read(l, v8, ok);
    write(o, string'("read with X: "));
    write(o, ok);
    write(o, string'(" "));
    write(o, v8);
    writeline(output, o);
    read(l, b);
    write(o, b);
    writeline(output, o);
    oread(l, v6, ok);
    report "oread 77: " & boolean'image(ok) & " " & integer'image(conv_integer(v6));
    hread(l, v6, ok);
    report "hread 7F into 6 bits: " & boolean'image(ok);
    deallocate(l);
    l := new string'("  42 junk");
    read(l, n);
    read(l, v8, ok);
    report "int " & integer'image(n) & " then junk: " & boolean'image(ok);
    wait;
  end process;
end bench;
