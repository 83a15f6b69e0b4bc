use std.textio.all;

entity tb is
end entity;

architecture sim of tb is
begin
  process
    file f : text;
    file g : text open write_mode is "g2_out.txt";
    variable st : file_open_status;
    variable l : line;
  begin
    file_open(st, g, "g2_other.txt", write_mode);
    report "reopen open file " & file_open_status'image(st);
    file_close(g);
    file_close(g);
    report "closed twice";
    file_open(st, f, "g2_out.txt", read_mode);
    report "read written " & file_open_status'image(st) & " empty " & boolean'image(endfile(f));
    file_close(f);
    wait for 1 ns;
    file_open(f, "g2_missing_dir/none.txt", read_mode);
    report "not reached";
    wait;
  end process;
end architecture;
