-- File operations in processes and in the procedures they call, with a read past the end at last.
use std.textio.all;

entity tb is
end entity tb;

architecture sim of tb is
  type int_file is file of integer;
  signal total : integer := 0;

  procedure log_line(file f : text; constant n : integer; constant s : integer) is
    variable l : line;
  begin
    write(l, string'("square "));
    write(l, n);
    write(l, string'(" sum "));
    write(l, s);
    writeline(f, l);
  end procedure;
begin
  squares : process
    file f : int_file;
    file t : text;
    variable v, s, n : integer := 0;
    variable status : file_open_status;
    variable l : line;
  begin
    file_open(status, f, "ints.bin", write_mode);
    assert status = open_ok report "cannot open ints.bin" severity failure;
    for i in 1 to 5 loop
      write(f, i * i);
    end loop;
    file_close(f);
    file_open(f, "ints.bin", read_mode);
    file_open(t, "log.txt", write_mode);
    while not endfile(f) loop
      read(f, v);
      s := s + v;
      n := n + 1;
      log_line(t, n, s);
    end loop;
    file_close(t);
    total <= s;
    wait for 1 ns;
    file_open(t, "log.txt", read_mode);
    while not endfile(t) loop
      readline(t, l);
      report l.all;
      deallocate(l);
    end loop;
    report "sum " & integer'image(total);
    read(f, v);
    report "not reached";
    wait;
  end process;
end architecture sim;
