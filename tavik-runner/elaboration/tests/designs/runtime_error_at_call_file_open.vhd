-- FILE_OPEN without a status of a file that cannot be opened ends the run with an error at the call.
use std.textio.all;

entity tb is
end entity;

architecture sim of tb is
begin
  process
    file f : text;
  begin
    report "opening";
    file_open(f, "no/such/folder/input.txt", read_mode);
    report "not reached";
    wait;
  end process;
end architecture;
