entity tb is
end entity tb;

architecture sim of tb is
  type int_file is file of integer;
begin
  process
    file f : int_file;
  begin
    report "closed file";
    report "endfile " & boolean'image(endfile(f));
    wait;
  end process;
end architecture sim;
