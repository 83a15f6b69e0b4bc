entity tb is
end entity tb;

architecture sim of tb is
  type int_file is file of integer;
begin
  process
    file f : int_file;
  begin
    report "opening";
    file_open(f, "lrm2_missing_dir/none.dat", read_mode);
    report "not reached";
    wait;
  end process;
end architecture sim;
