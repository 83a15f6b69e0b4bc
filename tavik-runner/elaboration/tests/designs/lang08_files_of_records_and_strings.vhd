entity tb is end entity;
architecture sim of tb is
  type rec is record id : integer; val : real; tag : character; end record;
  type rec_file is file of rec;
  type int_file is file of integer;
  type str_file is file of string;
begin
  process
    file f : rec_file;
    file g : int_file open write_mode is "t79_ints.bin";
    file h : str_file;
    variable r : rec;
    variable i : integer;
    variable s : string(1 to 8);
    variable len : natural;
    variable total : real := 0.0;
  begin
    file_open(f, "t79_recs.bin", write_mode);
    for k in 1 to 3 loop write(f, (k, real(k) * 1.5, character'val(64 + k))); write(g, k * k); end loop;
    file_close(f);
    file_close(g);
    file_open(h, "t79_strs.bin", write_mode);
    write(h, "hello");
    write(h, "vhdl-2008");
    file_close(h);
    file_open(f, "t79_recs.bin", read_mode);
    while not endfile(f) loop
      read(f, r);
      total := total + r.val;
      report integer'image(r.id) & " " & real'image(r.val) & " " & r.tag;
    end loop;
    file_close(f);
    file_open(g, "t79_ints.bin", read_mode);
    i := 0;
    while not endfile(g) loop read(g, len); i := i + len; end loop;
    file_open(h, "t79_strs.bin", read_mode);
    read(h, s, len);
    report "total " & real'image(total) & " ints " & integer'image(i) & " s " & s(1 to len) & " " & integer'image(len);
    read(h, s, len);
    report "s2 " & s & " len " & integer'image(len);
    wait;
  end process;
end architecture;
