-- LINE values as benches use them: WRITELINE leaves an empty line (not null) that the next WRITE
-- appends to; DEALLOCATE makes it null, and WRITE to a null line starts a new one; a line copied with
-- NEW is its own. A line of 100 000 characters is written, read back whole with READLINE and taken
-- apart with READ and SREAD; READLINE replaces what the line held.
use std.textio.all;

entity tb is
end entity;

architecture bench of tb is
begin
  process
    file f : text;
    variable l : line;
    variable copy : line;
    variable o : line;
    variable i : integer;
    variable s : string(1 to 10);
    variable len : natural;
    variable last : string(1 to 10);
    variable last_len : natural := 0;
    variable ok : boolean;
    variable sum : natural;
    variable count : natural;
  begin
    file_open(f, "lines.txt", write_mode);
    write(l, string'("first"));
    writeline(f, l);
    report "after writeline: null " & boolean'image(l = null) & ", length " & integer'image(l'length);
    write(l, string'("second"));
    copy := new string'(l.all);
    writeline(f, l);
    deallocate(l);
    report "after deallocate: null " & boolean'image(l = null);
    write(l, string'("third"));
    writeline(f, l);
    writeline(f, l);
    report "the copy still holds [" & copy.all & "]";
    deallocate(copy);
    -- A long line of 10 000 numbers.
    for k in 0 to 9999 loop
      write(l, k mod 1000, right, 10);
    end loop;
    report "long line length " & integer'image(l'length);
    writeline(f, l);
    -- A long line of one word.
    for k in 1 to 100000 loop
      write(l, character'val(character'pos('a') + k mod 26));
    end loop;
    writeline(f, l);
    write(l, string'("last"));
    writeline(f, l);
    file_close(f);

    file_open(f, "lines.txt", read_mode);
    l := new string'("replaced by READLINE");
    for k in 1 to 4 loop
      readline(f, l);
      report "line " & integer'image(k) & " [" & l.all & "]";
    end loop;
    readline(f, l);
    report "long line read back, length " & integer'image(l'length) & ", bounds " & integer'image(l'left)
      & " to " & integer'image(l'right);
    sum := 0;
    count := 0;
    loop
      read(l, i, ok);
      exit when not ok;
      sum := sum + i;
      count := count + 1;
    end loop;
    report "read " & integer'image(count) & " numbers, sum " & integer'image(sum) & ", left "
      & integer'image(l'length);
    readline(f, l);
    report "one word, length " & integer'image(l'length);
    count := 0;
    loop
      sread(l, s, len);
      exit when len = 0;
      count := count + len;
      last := s;
      last_len := len;
    end loop;
    report "sread took " & integer'image(count) & " characters, last [" & last(1 to last_len) & "]";
    readline(f, l);
    report "after it [" & l.all & "] endfile " & boolean'image(endfile(f));
    file_close(f);
    deallocate(l);
    wait;
  end process;
end architecture;
