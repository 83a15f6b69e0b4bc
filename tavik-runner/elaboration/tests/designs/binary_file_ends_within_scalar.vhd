-- An integer file holding three bytes of text: ENDFILE is false, and the READ of a whole integer
-- stops the run.
use std.textio.all;

entity tb is
end entity tb;

architecture sim of tb is
  type int_file is file of integer;
begin
  process
    file chars : text;
    file ints  : int_file;
    variable v : integer;
  begin
    file_open(chars, "short.bin", write_mode);
    write(chars, string'("abc"));
    file_close(chars);
    file_open(ints, "short.bin", read_mode);
    assert not endfile(ints) report "three bytes are not at the end" severity failure;
    read(ints, v);
    report "not reached: " & integer'image(v);
    wait;
  end process;
end architecture sim;
