-- TEXTIO errors raised in a nested call: READ of an integer from a line without one and READ past the
-- end of a line (assertions of severity failure, which the assertion level of this run lets pass), then
-- READLINE at the end of a file, which ends the run at any level. Each is located at the call made from
-- user code (the innermost one).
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
    file f : text;
    variable l : line;
    variable n : integer;
    variable c : character;
  begin
    l := new string'("abc");
    read_count(l, n);
    l := new string'("x");
    read(l, c);
    report "read " & c;
    read(l, c);
    file_open(f, "empty.txt", write_mode);
    file_close(f);
    file_open(f, "empty.txt", read_mode);
    readline(f, l);
    report "not reached";
    wait;
  end process;
end architecture;
