-- READ of a character past the end of a line: the assertion of the TEXTIO body is reported at the call.
use std.textio.all;

entity tb is
end entity;

architecture sim of tb is
begin
  process
    variable l : line;
    variable c : character;
  begin
    l := new string'("x");
    read(l, c);
    report "read " & c;
    read(l, c);
    report "done";
    wait;
  end process;
end architecture;
