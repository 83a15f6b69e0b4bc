entity tb is
end entity tb;

architecture sim of tb is
  type int_file is file of integer;
begin
  process
    file f : int_file;
    variable v : integer;
  begin
    file_open(f, "lrm2_one.dat", write_mode);
    write(f, 7);
    file_close(f);
    file_open(f, "lrm2_one.dat", read_mode);
    read(f, v);
    report "read " & integer'image(v) & " endfile " & boolean'image(endfile(f));
    read(f, v);
    report "not reached";
    wait;
  end process;
end architecture sim;
