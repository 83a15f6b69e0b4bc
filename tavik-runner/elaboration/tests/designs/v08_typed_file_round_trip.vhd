-- Files of scalar, record and array types: written, read back to ENDFILE, appended, and read with the
-- length out-parameter of an unconstrained array element type.
entity tb is end entity;
architecture sim of tb is
  type sample is record
    id : natural;
    level : real;
    flag : boolean;
    stamp : time;
  end record;
  type int_file is file of integer;
  type sample_file is file of sample;
  type text_file is file of string;
  subtype byte is bit_vector(7 downto 0);
  type word_file is file of byte;
begin
  process
    file fi : int_file;
    file fs : sample_file;
    file ft : text_file;
    file fw : word_file;
    variable i, total, count : integer := 0;
    variable s : sample;
    variable buf : string(1 to 8);
    variable len : natural;
    variable w : bit_vector(7 downto 0);
    variable st : file_open_status;
  begin
    file_open(fi, "ints.bin", write_mode);
    for k in -2 to 4 loop
      write(fi, k * 100);
    end loop;
    write(fi, integer'low);
    file_close(fi);
    file_open(st, fi, "ints.bin", append_mode);
    write(fi, integer'high);
    file_close(fi);
    file_open(fi, "ints.bin", read_mode);
    while not endfile(fi) loop
      read(fi, i);
      count := count + 1;
      if i /= integer'low and i /= integer'high then total := total + i; end if;
    end loop;
    file_close(fi);
    report "ints " & file_open_status'image(st) & " count " & integer'image(count) & " total " &
           integer'image(total) & " last " & integer'image(i);
    file_open(fs, "samples.bin", write_mode);
    for k in 1 to 3 loop
      write(fs, (id => k, level => real(k) / 4.0, flag => k mod 2 = 0, stamp => k * 1 ns));
    end loop;
    file_close(fs);
    file_open(fs, "samples.bin", read_mode);
    while not endfile(fs) loop
      read(fs, s);
      report "sample " & integer'image(s.id) & " " & real'image(s.level) & " " & boolean'image(s.flag) & " " &
             time'image(s.stamp);
    end loop;
    file_close(fs);
    file_open(ft, "strings.bin", write_mode);
    write(ft, "hello");
    write(ft, "a longer text");
    write(ft, "");
    file_close(ft);
    file_open(ft, "strings.bin", read_mode);
    while not endfile(ft) loop
      buf := (others => '.');
      read(ft, buf, len);
      report "string len " & integer'image(len) & " [" & buf & "]";
    end loop;
    file_close(ft);
    file_open(fw, "words.bin", write_mode);
    write(fw, x"A5");
    write(fw, x"0F");
    file_close(fw);
    file_open(fw, "words.bin", read_mode);
    read(fw, w);
    report "word " & to_string(w) & " endfile " & boolean'image(endfile(fw));
    read(fw, w);
    report "word " & to_string(w) & " endfile " & boolean'image(endfile(fw));
    file_close(fw);
    file_open(st, fi, "missing/none.bin", read_mode);
    report "missing " & file_open_status'image(st);
    wait;
  end process;
end architecture;
