-- WRITE checks its value against the file's element subtype: a file of INTEGER takes any integer, a file
-- of a NATURAL subtype refuses a negative one.
entity tb is end;
architecture a of tb is
  subtype count_t is natural range 0 to 9;
  type int_file is file of integer;
  type count_file is file of count_t;
begin
  process
    file fi : int_file;
    file fc : count_file;
    variable n : integer := -1;
  begin
    file_open(fi, "ints.bin", write_mode); write(fi, n); write(fi, integer'low); file_close(fi);
    report "integers written";
    file_open(fc, "counts.bin", write_mode); write(fc, 9); write(fc, n + 1);
    report "counts written";
    write(fc, n);
    report "not reached";
    wait;
  end process;
end;
