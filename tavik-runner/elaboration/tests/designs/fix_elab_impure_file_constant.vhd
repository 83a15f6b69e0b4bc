-- Constants computed at elaboration by impure functions that write and read a file.
use std.textio.all;

entity tb is end;

architecture a of tb is
  impure function make_table(name : string; count : natural) return integer is
    file f : text;
    variable l : line;
  begin
    file_open(f, name, write_mode);
    for i in 1 to count loop
      write(l, i * i);
      writeline(f, l);
    end loop;
    file_close(f);
    return count;
  end;

  impure function sum_table(name : string) return integer is
    file f : text;
    variable l : line;
    variable v, total : integer := 0;
  begin
    file_open(f, name, read_mode);
    while not endfile(f) loop
      readline(f, l);
      read(l, v);
      total := total + v;
    end loop;
    file_close(f);
    return total;
  end;

  impure function first_word(name : string) return string is
    file f : text open read_mode is name;
    variable l : line;
  begin
    readline(f, l);
    return l.all;
  end;

  constant written : integer := make_table("squares.txt", 5);
  constant total : integer := sum_table("squares.txt");
  constant head : string := first_word("squares.txt");
  signal s : bit_vector(1 to total / 11);
begin
  process begin
    report "written " & integer'image(written) & " total " & integer'image(total) & " head '" & head &
           "' s'length " & integer'image(s'length);
    wait;
  end process;
end;
