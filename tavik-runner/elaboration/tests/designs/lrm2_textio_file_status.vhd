use std.textio.all;

entity tb is
end entity tb;

architecture sim of tb is
begin
  process
    file t : text;
    variable status : file_open_status;
    variable l : line;
    variable n, sum : integer := 0;
    variable ok : boolean;
    variable word : string(1 to 3);
  begin
    file_open(status, t, "lrm2_lines.txt", write_mode);
    assert status = open_ok;
    for i in 1 to 3 loop
      write(l, string'("row"));
      write(l, i * 7, right, 4);
      writeline(t, l);
    end loop;
    file_close(t);
    file_open(status, t, "lrm2_lines.txt", append_mode);
    write(l, string'("end"));
    writeline(t, l);
    file_close(t);
    file_open(status, t, "lrm2_lines.txt", read_mode);
    while not endfile(t) loop
      readline(t, l);
      read(l, word);
      read(l, n, ok);
      if ok then
        sum := sum + n;
      else
        report "no number after " & word;
      end if;
      deallocate(l);
    end loop;
    file_close(t);
    assert sum = 42 report integer'image(sum);
    file_open(status, t, "", read_mode);
    report "empty name " & file_open_status'image(status);
    report "sum " & integer'image(sum);
    wait;
  end process;
end architecture sim;
