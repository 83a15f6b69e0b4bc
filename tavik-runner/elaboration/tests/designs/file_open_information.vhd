use std.textio.all;
entity tb is
  generic (fname : string := "data6.txt");
end entity;
architecture a of tb is
  constant kind : file_open_kind := append_mode;
begin
  process
    file fo : text open write_mode is fname;
    file fa : text open kind is "app" & integer'image(6) & ".txt";
    variable l : line;
  begin
    write(l, string'("hi"));
    writeline(fo, l);
    file_close(fo);
    write(l, string'("more"));
    writeline(fa, l);
    file_close(fa);
    file_open(fo, fname, read_mode);
    readline(fo, l);
    report "read back: " & l.all;
    file_close(fo);
    file_open(fo, "app6.txt", read_mode);
    readline(fo, l);
    report "appended: " & l.all;
    wait;
  end process;
end architecture;
