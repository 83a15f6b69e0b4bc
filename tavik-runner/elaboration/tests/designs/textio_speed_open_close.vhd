-- A small text file opened, read to its end and closed again many times, with the open status checked
-- each time; the total length of the lines read.
use std.textio.all;

entity tb is
  generic (N : natural := 200);
end entity;

architecture bench of tb is
begin
  process
    file f : text;
    variable l : line;
    variable sum : integer := 0;
    variable status : file_open_status;
  begin
    file_open(f, "small.txt", write_mode);
    write(l, string'("12 34"));
    writeline(f, l);
    write(l, string'("56"));
    writeline(f, l);
    file_close(f);
    for i in 1 to N loop
      file_open(status, f, "small.txt", read_mode);
      assert status = open_ok report "open failed" severity failure;
      while not endfile(f) loop
        readline(f, l);
        sum := sum + l'length;
      end loop;
      file_close(f);
    end loop;
    file_open(status, f, "small.txt", read_mode);
    file_open(status, f, "small.txt", read_mode);
    file_close(f);
    deallocate(l);
    write(l, string'("sum ") & integer'image(sum) & " second open " & file_open_status'image(status));
    writeline(output, l);
    wait;
  end process;
end architecture;
