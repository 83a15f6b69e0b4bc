-- READLINE of lines around and far past its first chunk of 256 characters, a CR LF line end, empty lines,
-- and a last line that fills the buffer exactly and ends with the file, without a line feed.
use std.textio.all;
entity tb is end;
architecture a of tb is
  type char_file is file of character;
  constant CR : character := character'val(13);
  procedure put(file f : char_file; n : natural; c : character; ending : string) is
  begin
    for k in 1 to n loop write(f, c); end loop;
    for k in ending'range loop write(f, ending(k)); end loop;
  end procedure;
begin
  process
    file raw : char_file;
    file f : text;
    variable l : line;
    variable lines : natural := 0;
  begin
    file_open(raw, "lines.txt", write_mode);
    put(raw, 255, 'a', (1 => LF));
    put(raw, 256, 'b', (1 => LF));
    put(raw, 257, 'c', CR & LF);
    put(raw, 0, 'x', (1 => LF));
    put(raw, 100000, 'd', (1 => LF));
    put(raw, 512, 'e', "");
    file_close(raw);
    file_open(f, "lines.txt", read_mode);
    while not endfile(f) loop
      readline(f, l);
      lines := lines + 1;
      if l'length = 0 then
        report "line " & integer'image(lines) & ": empty";
      else
        report "line " & integer'image(lines) & ": " & integer'image(l'length) & " x " & l(l'right) &
               ", from " & integer'image(l'left) & ", first " & l(l'left);
      end if;
    end loop;
    file_close(f);
    wait;
  end process;
end;
