use std.textio.all;
entity reader_tb is
  generic (data_file : string := "missing.txt"; expected_sum : integer := 0);
end entity reader_tb;
architecture sim of reader_tb is
begin
  process
    file f : text;
    variable status : file_open_status;
    variable l : line;
    variable v, sum, n : integer := 0;
  begin
    file_open(status, f, data_file, read_mode);
    assert status = open_ok report "cannot open " & data_file severity failure;
    while not endfile(f) loop
      readline(f, l);
      read(l, v);
      sum := sum + v;
      n := n + 1;
    end loop;
    file_close(f);
    report integer'image(n) & " samples, sum " & integer'image(sum);
    assert sum = expected_sum report "sum mismatch" severity error;
    wait;
  end process;
end architecture sim;
