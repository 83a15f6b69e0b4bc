library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
use std.textio.all;

entity tb is
end entity;

architecture sim of tb is
begin
  process
    variable l : line;
    variable v12 : std_logic_vector(11 downto 0) := x"A5C";
    variable v7  : std_logic_vector(6 downto 0) := "1011001";
    variable bv  : bit_vector(9 downto 0) := "1100110011";
    variable u   : unsigned(15 downto 0) := x"BEEF";
    variable s   : signed(7 downto 0) := to_signed(-42, 8);
    variable meta : std_logic_vector(7 downto 0) := "10ZX0101";
    variable r : real := 3.14159265;
    variable t : time := 1234567 ps;
  begin
    hwrite(l, v12);
    write(l, ' ');
    owrite(l, v12);
    write(l, ' ');
    hwrite(l, v7);
    write(l, ' ');
    owrite(l, v7);
    writeline(output, l);
    hwrite(l, bv, right, 6);
    write(l, '|');
    owrite(l, bv, left, 6);
    write(l, '|');
    bwrite(l, bv);
    writeline(output, l);
    hwrite(l, std_logic_vector(u));
    write(l, ' ');
    hwrite(l, std_logic_vector(s));
    write(l, ' ');
    write(l, to_hstring(s) & " " & to_ostring(u) & " " & to_hstring(meta) & " " & to_ostring(meta));
    writeline(output, l);
    write(l, to_string(r, 3) & " " & to_string(r, 0) & " " & to_string(-r, 5));
    writeline(output, l);
    write(l, to_string(r, "%8.3f") & "|" & to_string(r, "%-10.2e") & "|" & to_string(r, "%g"));
    writeline(output, l);
    write(l, to_string(t, ns) & " " & to_string(t, us) & " " & to_string(t, ps));
    writeline(output, l);
    write(l, r, right, 12, 4);
    write(l, '|');
    write(l, t, left, 16, ns);
    write(l, '|');
    write(l, -17, right, 6);
    write(l, '|');
    write(l, true, left, 7);
    write(l, '|');
    writeline(output, l);
    write(l, justify("ab", right, 5) & "|" & justify("cd", left, 4) & "|");
    writeline(output, l);
    wait;
  end process;
end architecture;
