entity tb is end entity;
architecture sim of tb is
  type sample_t is record
    id : integer;
    val : real;
    flag : boolean;
    code : bit_vector(3 downto 0);
  end record;
  type sample_file_t is file of sample_t;
  type int_file_t is file of integer;
  type str_file_t is file of string;
begin
  process
    file sf : sample_file_t;
    file inf : int_file_t;
    file stf : str_file_t;
    variable s : sample_t;
    variable i, total : integer := 0;
    variable st : file_open_status;
    variable buf : string(1 to 8);
    variable len : natural;
  begin
    file_open(sf, "samples_c.bin", write_mode);
    for k in 1 to 5 loop
      write(sf, (id => k, val => real(k) / 4.0, flag => k mod 2 = 0, code => bit_vector'("1010") sll k));
    end loop;
    file_close(sf);
    file_open(st, sf, "samples_c.bin", read_mode);
    report "reopen " & file_open_status'image(st);
    while not endfile(sf) loop
      read(sf, s);
      report "sample " & integer'image(s.id) & " " & real'image(s.val) & " " & boolean'image(s.flag) & " " & to_string(s.code);
    end loop;
    file_close(sf);
    file_open(inf, "ints_c.bin", write_mode);
    for k in -3 to 3 loop write(inf, k * k * k); end loop;
    file_close(inf);
    file_open(inf, "ints_c.bin", append_mode);
    write(inf, integer'high); write(inf, integer'low);
    file_close(inf);
    file_open(inf, "ints_c.bin", read_mode);
    while not endfile(inf) loop
      read(inf, i);
      report "int " & integer'image(i);
    end loop;
    file_close(inf);
    file_open(stf, "strs_c.bin", write_mode);
    write(stf, "hello");
    write(stf, "a longer string");
    write(stf, "");
    file_close(stf);
    file_open(stf, "strs_c.bin", read_mode);
    while not endfile(stf) loop
      read(stf, buf, len);
      report "str len " & integer'image(len) & " [" & buf(1 to minimum(len, buf'length)) & "]";
    end loop;
    file_close(stf);
    wait;
  end process;
end architecture;
