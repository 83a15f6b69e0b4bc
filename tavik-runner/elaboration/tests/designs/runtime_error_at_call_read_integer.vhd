-- READ of an integer from a line that holds none, without the GOOD parameter: the assertion of the TEXTIO
-- body is reported at the user's call, the innermost call made from user code (inside a user procedure here).
use std.textio.all;

entity tb is
end entity;

architecture sim of tb is
  procedure read_count(l : inout line; n : out integer) is
  begin
    read(l, n);
  end procedure;
begin
  process
    variable l : line;
    variable n : integer;
  begin
    l := new string'("abc");
    read_count(l, n);
    report "not reached";
    wait;
  end process;
end architecture;
