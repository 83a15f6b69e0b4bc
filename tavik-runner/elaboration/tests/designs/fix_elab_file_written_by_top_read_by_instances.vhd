-- The top writes a file while its declarations elaborate; the instances, elaborated after, read it.
use std.textio.all;

entity reader is
  generic (row : positive; start : natural);
end;

architecture rtl of reader is
  impure function line_at(n : positive) return string is
    file f : text open read_mode is "rows.txt";
    variable l : line;
  begin
    for i in 1 to n loop
      readline(f, l);
    end loop;
    return l.all;
  end;
  constant text_row : string := line_at(row);
  signal chars : string(1 to text_row'length) := text_row;
begin
  process begin
    wait for start * 1 ns;
    report "row " & integer'image(row) & ": " & chars & " (" & integer'image(chars'length) & ")";
    wait;
  end process;
end;

use std.textio.all;

entity tb is end;

architecture a of tb is
  impure function write_rows(count : positive) return positive is
    file f : text open write_mode is "rows.txt";
    variable l : line;
  begin
    for i in 1 to count loop
      write(l, string'("line"));
      write(l, i * 10);
      for k in 1 to i loop
        write(l, character'('*'));
      end loop;
      writeline(f, l);
    end loop;
    return count;
  end;
  constant rows : positive := write_rows(3);
begin
  g : for i in 1 to rows generate
    r : entity work.reader generic map (row => rows + 1 - i, start => i);
  end generate;
end;
