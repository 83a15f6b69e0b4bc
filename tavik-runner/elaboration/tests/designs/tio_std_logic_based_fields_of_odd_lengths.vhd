-- HWRITE and OWRITE of std_logic_vector, unsigned and signed values whose length is no multiple of the
-- digit (the value is padded on the left: with zeros for std_logic_vector and unsigned, with its sign for
-- signed), with field widths; then HREAD, OREAD and BREAD of such lengths from a results file: the extra
-- bits of the first digit must be zero (for signed, copies of the sign), else GOOD is false.
library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
use std.textio.all;

entity tb is
end entity;

architecture bench of tb is
begin
  process
    file f : text;
    variable l : line;
    variable o : line;
    variable ok : boolean;
    variable v5 : std_logic_vector(4 downto 0);
    variable v7 : std_logic_vector(6 downto 0);
    variable v10 : std_logic_vector(9 downto 0);
    variable u5 : unsigned(4 downto 0);
    variable s6 : signed(5 downto 0);
  begin
    file_open(f, "vectors.txt", write_mode);
    v5 := "10111";
    v7 := "1010101";
    v10 := "11" & x"3C";
    hwrite(l, v5);
    write(l, ' ');
    owrite(l, v5);
    write(l, ' ');
    hwrite(l, v7, right, 4);
    write(l, ' ');
    owrite(l, v7, left, 5);
    write(l, '|');
    hwrite(l, v10);
    write(l, ' ');
    owrite(l, v10);
    write(l, ' ');
    hwrite(l, unsigned'("10001"));
    write(l, ' ');
    hwrite(l, signed'("10001"));
    write(l, ' ');
    owrite(l, signed'("1001"));
    write(l, ' ');
    hwrite(l, std_logic_vector'("1Z0X1"));
    write(l, ' ');
    write(l, std_logic_vector'("UX01ZWLH-"));
    writeline(f, l);
    write(l, string'("17 37 55 125 33C 1474 1F 3F 2A"));
    writeline(f, l);
    file_close(f);

    file_open(f, "vectors.txt", read_mode);
    readline(f, l);
    write(o, l.all);
    writeline(output, o);
    readline(f, l);
    hread(l, v5, ok);
    report "hread 5 bits: " & boolean'image(ok) & " " & to_string(v5);
    oread(l, v5, ok);
    report "oread 5 bits: " & boolean'image(ok) & " " & to_string(v5);
    hread(l, v7, ok);
    report "hread 7 bits: " & boolean'image(ok) & " " & to_string(v7);
    oread(l, v7, ok);
    report "oread 7 bits: " & boolean'image(ok) & " " & to_string(v7);
    hread(l, v10, ok);
    report "hread 10 bits: " & boolean'image(ok) & " " & to_string(v10);
    oread(l, v10, ok);
    report "oread 10 bits: " & boolean'image(ok) & " " & to_string(v10);
    hread(l, u5, ok);
    report "hread unsigned 5 bits: " & boolean'image(ok) & " " & to_string(u5);
    hread(l, s6, ok);
    report "hread signed 6 bits: " & boolean'image(ok) & " " & to_string(s6);
    hread(l, v5, ok);
    report "hread 5 bits of 2A: " & boolean'image(ok) & " rest [" & l.all & "]";
    file_close(f);

    l := new string'("  1_0_1 110X1 1020");
    bread(l, v5, ok);
    report "bread: " & boolean'image(ok) & " " & to_string(v5);
    bread(l, v5, ok);
    report "bread: " & boolean'image(ok) & " " & to_string(v5);
    bread(l, v5, ok);
    report "bread: " & boolean'image(ok) & " rest [" & l.all & "]";
    wait;
  end process;
end architecture;
