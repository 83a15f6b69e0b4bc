use std.textio.all;
entity tb is
  generic (in_name : string := "stim12.txt"; out_name : string := "out12.txt"; mode : file_open_kind := write_mode);
end entity;
architecture a of tb is
  file results : text open mode is out_name;
  function log_name(n : natural) return string is
  begin
    return "log" & integer'image(n) & ".txt";
  end function;
  file log_f : text open append_mode is log_name(12);
  procedure make_input(name : string) is
    file f : text open write_mode is name;
    variable l : line;
  begin
    write(l, string'("3 4"));
    writeline(f, l);
    write(l, string'("10 -2"));
    writeline(f, l);
  end procedure;
begin
  process
    file stim : text;
    variable l, o : line;
    variable x, y : integer;
  begin
    make_input(in_name);
    file_open(stim, in_name);
    while not endfile(stim) loop
      readline(stim, l);
      read(l, x);
      read(l, y);
      write(o, x * y);
      writeline(results, o);
      report "product " & integer'image(x * y);
      write(o, string'("line"));
      writeline(log_f, o);
    end loop;
    file_close(stim);
    file_close(results);
    file_open(stim, out_name, read_mode);
    readline(stim, l);
    report "first result line: " & l.all;
    file_close(stim);
    wait;
  end process;
end architecture;
