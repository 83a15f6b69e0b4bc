use std.textio.all;
entity tb is
  generic (fname : string := "data5.txt");
end entity;
architecture a of tb is
begin
  process
    file fo : text open write_mode is fname;
    variable l : line;
  begin
    for i in 1 to 4 loop
      write(l, i);
      write(l, string'(" "));
      write(l, i * i);
      write(l, string'(" word"));
      write(l, i);
      writeline(fo, l);
    end loop;
    file_close(fo);
    wait for 1 ns;
    wait;
  end process;
  process
    file fi : text;
    variable l : line;
    variable a, b : integer;
    variable w : string(1 to 5);
    variable st : file_open_status;
    variable good : boolean;
    variable total : integer := 0;
  begin
    wait for 1 ns;
    file_open(st, fi, "data" & integer'image(5) & ".txt", read_mode);
    report "status=" & file_open_status'image(st);
    while not endfile(fi) loop
      readline(fi, l);
      read(l, a);
      read(l, b, good);
      read(l, w);
      total := total + a + b;
      report "a=" & integer'image(a) & " b=" & integer'image(b) & " w=" & w & " rest=" & l.all;
    end loop;
    file_close(fi);
    report "total=" & integer'image(total);
    file_open(st, fi, "nonexistent.txt", read_mode);
    report "status=" & file_open_status'image(st);
    wait;
  end process;
end architecture;
