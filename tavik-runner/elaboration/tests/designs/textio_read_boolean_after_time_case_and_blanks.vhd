-- TEXTIO reads of a time followed by a boolean in either case, with the blank before each field skipped.
use std.textio.all;

entity tb is
end entity tb;

architecture sim of tb is
begin
  process
    variable l : line;
    variable delay : time;
    variable flag : boolean;
  begin
    l := new string'("10 ns true");
    read(l, delay);
    report time'image(delay) & " rest [" & l.all & "]";
    read(l, flag);
    report boolean'image(flag);
    l := new string'("  FALSE 3 ps  True");
    read(l, flag);
    report boolean'image(flag);
    read(l, delay);
    read(l, flag);
    report time'image(delay) & " " & boolean'image(flag) & " rest [" & l.all & "]";
    wait;
  end process;
end architecture sim;
