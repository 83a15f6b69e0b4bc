use std.textio.all;
entity tb is end entity;
architecture sim of tb is
begin
  process
    file w : text;
    file r1, r2 : text;
    variable l : line;
    variable s : string(1 to 5);
    variable n : integer;
    variable st : file_open_status;
  begin
    file_open(w, "two_c.txt", write_mode);
    for i in 1 to 4 loop
      write(l, i * 111, right, 5);
      writeline(w, l);
    end loop;
    flush(w);
    file_open(st, r1, "two_c.txt", read_mode);
    report "r1 " & file_open_status'image(st);
    readline(r1, l); read(l, n); report "r1 first " & integer'image(n);
    write(l, string'("  555"));
    writeline(w, l);
    flush(w);
    file_open(st, r2, "two_c.txt", read_mode);
    readline(r2, l); readline(r2, l); read(l, n); report "r2 second " & integer'image(n);
    while not endfile(r1) loop
      readline(r1, l);
      read(l, s);
      report "r1 line [" & s & "] len left " & integer'image(l'length);
    end loop;
    file_close(r1);
    file_close(r2);
    file_close(w);
    file_open(st, r1, "two_c.txt", read_mode);
    n := 0;
    while not endfile(r1) loop readline(r1, l); n := n + 1; end loop;
    report "lines after close " & integer'image(n);
    file_close(r1);
    file_close(r1);
    report "closing twice is fine";
    wait;
  end process;
end architecture;
