use std.textio.all;

entity tb is
end entity tb;

architecture bench of tb is
  type int_ptr is access integer_vector;
  type text_ptr is access string;
begin
  process is
    file f : text;
    variable l : line;
    variable c : character;
    variable n : integer;
    variable ok : boolean;
    variable long_text : string(1 to 600);
    variable ints : int_ptr;
    variable words : text_ptr;
  begin
    for k in long_text'range loop
      long_text(k) := character'val(character'pos('a') + k mod 26);
    end loop;
    file_open(f, "lines.txt", write_mode);
    write(l, long_text);
    writeline(f, l);
    writeline(f, l);
    write(l, string'("12"));
    write(l, CR);
    writeline(f, l);
    write(l, 42, left, 6);
    write(l, '|');
    write(l, 7, right, 4);
    write(l, string'("ab"), left, 5);
    write(l, '|');
    writeline(f, l);
    write(l, string'("last"));
    file_close(f);
    -- The last line has no line feed: WRITELINE never ran for it.
    file_open(f, "lines.txt", append_mode);
    write(f, string'("tail"));
    file_close(f);
    file_open(f, "lines.txt", read_mode);
    readline(f, l);
    report "long line " & integer'image(l'length) & " chars, " & boolean'image(l.all = long_text) &
      ", bounds " & integer'image(l'left) & " to " & integer'image(l'right);
    readline(f, l);
    report "empty line " & integer'image(l'length);
    readline(f, l);
    read(l, n, ok);
    report "number " & integer'image(n) & " " & boolean'image(ok) & ", rest " & integer'image(l'length);
    readline(f, l);
    report "justified [" & l.all & "]";
    readline(f, l);
    report "tail [" & l.all & "] end " & boolean'image(endfile(f));
    file_close(f);
    deallocate(l);
    l := new string(5 downto 1);
    l.all := "hello";
    read(l, c, ok);
    report "from a descending line " & c & ", rest " & l.all;
    read(l, c);
    read(l, c);
    read(l, c);
    read(l, c);
    read(l, c, ok);
    report "past the end " & boolean'image(ok) & ", length " & integer'image(l'length);
    words := new string(1 to 3);
    deallocate(words);
    ints := new integer_vector'(3, 1, 4);
    report "allocated " & integer'image(ints(0)) & integer'image(ints(1)) & integer'image(ints(2));
    wait;
  end process;
end architecture bench;
