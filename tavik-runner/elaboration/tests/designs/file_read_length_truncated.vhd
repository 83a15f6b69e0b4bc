use std.textio.all;

entity tb is
end entity;

architecture sim of tb is
  type string_file is file of string;
begin
  process
    file t : text;
    file b : string_file;
    variable l : line;
    variable s : string(1 to 5);
    variable len : natural;
  begin
    file_open(t, "read_length_truncated.txt", write_mode);
    write(l, string'("abcdefgh"));
    writeline(t, l);
    write(l, string'("xy"));
    writeline(t, l);
    write(l, string'("12345"));
    writeline(t, l);
    file_close(t);
    file_open(t, "read_length_truncated.txt", read_mode);
    s := (others => '.');
    read(t, s, len);
    report "text, long line: " & s & ", length " & integer'image(len);
    s := (others => '.');
    read(t, s, len);
    report "text, short line: " & s(1 to 2) & ", then " & integer'image(character'pos(s(3))) & s(4 to 5) &
           ", length " & integer'image(len);
    s := (others => '.');
    read(t, s, len);
    report "text, line of the string's length: " & s & ", length " & integer'image(len);
    report "text at its end: " & boolean'image(endfile(t));
    file_close(t);

    file_open(b, "read_length_truncated.bin", write_mode);
    write(b, string'("abcdefgh"));
    write(b, string'("xy"));
    write(b, string'("vwxyz"));
    file_close(b);
    file_open(b, "read_length_truncated.bin", read_mode);
    s := (others => '.');
    read(b, s, len);
    report "binary, longer value: " & s & ", length " & integer'image(len);
    s := (others => '.');
    read(b, s, len);
    report "binary, shorter value: " & s & ", length " & integer'image(len);
    s := (others => '.');
    read(b, s, len);
    report "binary, value of the string's length: " & s & ", length " & integer'image(len);
    report "binary at its end: " & boolean'image(endfile(b));
    file_close(b);
    wait;
  end process;
end architecture;
