entity tb is
end entity tb;

architecture sim of tb is
  type int_file is file of integer;
begin
  process
    file f : int_file open write_mode is "lrm2_wm.dat";
    variable v : integer;
  begin
    write(f, 1);
    report "written";
    read(f, v);
    report "not reached";
    wait;
  end process;
end architecture sim;
