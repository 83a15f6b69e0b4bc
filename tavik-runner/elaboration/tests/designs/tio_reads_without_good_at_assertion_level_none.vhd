-- Each READ of STD.TEXTIO without GOOD that finds no value fails an assertion of severity failure. At
-- the assertion level none the run goes on: the line is left as it was and the next read takes the value
-- that is there.
use std.textio.all;

entity tb is
end entity;

architecture bench of tb is
begin
  process
    variable l : line;
    variable i : integer;
    variable r : real;
    variable t : time;
    variable b : bit;
    variable bo : boolean;
    variable c : character;
    variable s : string(1 to 4);
    variable bv : bit_vector(7 downto 0);
  begin
    l := new string'("x 12");
    read(l, i);
    report "integer: rest [" & l.all & "]";
    read(l, c);
    read(l, i);
    report "then " & integer'image(i);
    l := new string'("12 2.5");
    read(l, r);
    report "real: rest [" & l.all & "]";
    read(l, i);
    read(l, r);
    report "then " & real'image(r);
    l := new string'("12");
    read(l, t);
    report "time: rest [" & l.all & "]";
    l := new string'("9999999 hr");
    read(l, t);
    report "time out of range: rest [" & l.all & "]";
    l := new string'("1e999");
    read(l, r);
    l := new string'("1.0e999");
    read(l, r);
    report "real out of range: rest [" & l.all & "]";
    l := new string'("2");
    read(l, b);
    l := new string'("maybe");
    read(l, bo);
    l := new string'("");
    read(l, c);
    l := new string'("abc");
    read(l, s);
    report "string: rest [" & l.all & "]";
    l := new string'("1010");
    read(l, bv);
    l := new string'("F");
    hread(l, bv);
    l := new string'("7");
    oread(l, bv);
    report "bit vectors: rest [" & l.all & "]";
    report "done";
    wait;
  end process;
end architecture;
