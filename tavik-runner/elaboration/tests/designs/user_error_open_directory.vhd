-- Opening a directory as a text file to read.
use std.textio.all;

entity tb is
end entity tb;

architecture sim of tb is
begin
  process
    file f : text;
    variable status : file_open_status;
  begin
    file_open(status, f, ".", read_mode);
    report "open status " & file_open_status'image(status);
    file_open(f, ".", read_mode);
    report "not reached";
    wait;
  end process;
end architecture sim;
