-- A file of CHARACTER holds one byte per element: raw bytes written through a text file read back one
-- character each, and characters written to a file of CHARACTER read back as a text line.
use std.textio.all;

entity tb is
end entity tb;

architecture sim of tb is
  type char_file is file of character;
  type int_file is file of integer;
begin
  process
    file raw : text;
    file chars : char_file;
    file ints : int_file;
    variable l : line;
    variable c : character;
    variable n : natural := 0;
    variable i : integer;
  begin
    file_open(raw, "raw.bin", write_mode);
    write(raw, string'("Hi!"));
    file_close(raw);
    file_open(chars, "raw.bin", read_mode);
    while not endfile(chars) loop
      read(chars, c);
      n := n + 1;
      report "byte " & integer'image(n) & ": " & integer'image(character'pos(c));
    end loop;
    file_close(chars);

    file_open(chars, "chars.bin", write_mode);
    for k in character'('p') to 's' loop
      write(chars, k);
    end loop;
    write(chars, LF);
    file_close(chars);
    file_open(raw, "chars.bin", read_mode);
    readline(raw, l);
    report "as text: " & l.all & " (" & integer'image(l'length) & " characters)";
    file_close(raw);

    -- four bytes make one INTEGER
    file_open(raw, "four.bin", write_mode);
    write(raw, string'("ABCD"));
    file_close(raw);
    file_open(ints, "four.bin", read_mode);
    read(ints, i);
    report "integer " & integer'image(i) & " at the end " & boolean'image(endfile(ints));
    wait;
  end process;
end architecture sim;
