-- TEXTIO line ends: lines closed by CR LF or LF, a blank line, and a last line without a line end, written
-- raw into a text file and read back with readline.
use std.textio.all;

entity tb is
end entity tb;

architecture sim of tb is
begin
  process
    file f : text;
    variable l : line;
    variable n : integer;
    variable count : natural := 0;
  begin
    file_open(f, "raw.txt", write_mode);
    write(f, "10" & CR & LF);
    write(f, "20" & LF & LF);
    write(f, "30" & CR & LF & "40");
    file_close(f);
    file_open(f, "raw.txt", read_mode);
    while not endfile(f) loop
      readline(f, l);
      count := count + 1;
      report "line " & integer'image(count) & " length " & integer'image(l'length);
      if l'length > 0 then
        read(l, n);
        report "  value " & integer'image(n) & " rest length " & integer'image(l'length);
      end if;
    end loop;
    file_close(f);
    wait;
  end process;
end architecture sim;
