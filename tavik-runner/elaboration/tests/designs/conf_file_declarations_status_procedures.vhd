entity tb is
end entity tb;

architecture sim of tb is
  type int_file is file of integer;
  type str_file is file of string;
  procedure put_all (file f : int_file; first, last : integer) is
  begin
    for i in first to last loop
      write(f, i * i);
    end loop;
  end procedure put_all;
  impure function sum_all (file f : int_file) return integer is
    variable v, s : integer := 0;
  begin
    while not endfile(f) loop
      read(f, v);
      s := s + v;
    end loop;
    return s;
  end function sum_all;
begin
  process
    file out_f : int_file open write_mode is "conf_squares.bin";
    file words : str_file;
    variable st : file_open_status;
    variable buf : string(1 to 8);
    variable len : natural;
  begin
    put_all(out_f, 1, 4);
    file_open(st, out_f, "conf_other.bin", write_mode);
    report "open while open: " & file_open_status'image(st);
    file_close(out_f);
    file_close(out_f);
    file_open(st, out_f, "conf_squares.bin", append_mode);
    report "append: " & file_open_status'image(st);
    put_all(out_f, 10, 10);
    file_close(out_f);
    file_open(st, out_f, "conf_squares.bin", read_mode);
    report "read: " & file_open_status'image(st) & " sum " & integer'image(sum_all(out_f)) & " at end "
      & boolean'image(endfile(out_f));
    file_close(out_f);
    file_open(words, "conf_words.bin", write_mode);
    write(words, "alpha");
    write(words, "");
    write(words, "a longer word");
    file_close(words);
    file_open(words, "conf_words.bin", read_mode);
    while not endfile(words) loop
      buf := (others => '.');
      read(words, buf, len);
      report "word length " & integer'image(len) & " [" & buf & "]";
    end loop;
    file_close(words);
    wait;
  end process;
end architecture sim;
