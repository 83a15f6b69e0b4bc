entity tb is
end entity tb;

architecture sim of tb is
  type int_file is file of integer;
begin
  process
    file f : int_file;
    variable status : file_open_status;
    variable v, sum, count : integer := 0;
  begin
    file_open(status, f, "lrm2_ints.dat", write_mode);
    assert status = open_ok report "write " & file_open_status'image(status);
    for i in 1 to 4 loop
      write(f, i * 10);
    end loop;
    -- opening an open file reports status_error and leaves it open
    file_open(status, f, "other.dat", read_mode);
    assert status = status_error report "reopen " & file_open_status'image(status);
    file_close(f);
    file_open(status, f, "lrm2_ints.dat", append_mode);
    assert status = open_ok;
    write(f, 50);
    file_close(f);
    file_open(status, f, "lrm2_ints.dat", read_mode);
    assert status = open_ok;
    while not endfile(f) loop
      read(f, v);
      sum := sum + v;
      count := count + 1;
    end loop;
    file_close(f);
    assert sum = 150 and count = 5 report "sum " & integer'image(sum);
    -- a file that does not exist
    file_open(status, f, "no/such/dir/file.dat", read_mode);
    assert status = name_error report "missing " & file_open_status'image(status);
    -- closing a closed file does nothing
    file_close(f);
    report "read " & integer'image(count) & " values, sum " & integer'image(sum) & ", last status "
      & file_open_status'image(status);
    wait;
  end process;
end architecture sim;
