entity tb is
end entity tb;

architecture sim of tb is
  type sample is record
    id : natural;
    name : string(1 to 3);
    vals : bit_vector(0 to 3);
    t : time;
    r : real;
  end record;
  type sample_file is file of sample;
  type int_vec is array (natural range <>) of integer;
  type vec_file is file of int_vec;
begin
  process
    file f : sample_file;
    file g : vec_file;
    variable st : file_open_status;
    variable s : sample;
    variable v : int_vec(0 to 4);
    variable len : natural;
    variable n : natural := 0;
  begin
    file_open(st, f, "no/such/dir/x.bin", read_mode);
    report "missing: " & file_open_status'image(st);
    file_open(st, f, "conf_rec.bin", write_mode);
    report "write: " & file_open_status'image(st);
    file_open(st, f, "conf_rec.bin", write_mode);
    report "again: " & file_open_status'image(st);
    for i in 1 to 3 loop
      write(f, (i, "ab" & character'val(character'pos('a') + i), (others => bit'val(i mod 2)), i * 1 ns, real(i) / 4.0));
    end loop;
    file_close(f);
    file_open(st, f, "conf_rec.bin", append_mode);
    write(f, (9, "zzz", "1010", 1 us, -0.5));
    file_close(f);
    file_open(f, "conf_rec.bin");
    while not endfile(f) loop
      read(f, s);
      n := n + 1;
      report "rec " & integer'image(s.id) & " " & s.name & " " & bit'image(s.vals(0)) & " " & time'image(s.t)
        & " " & real'image(s.r);
    end loop;
    file_close(f);
    report "records " & integer'image(n);
    file_open(g, "conf_vec.bin", write_mode);
    write(g, (1, 2, 3));
    write(g, (10, 20, 30, 40, 50, 60, 70));
    write(g, int_vec'(1 to 0 => 0));
    file_close(g);
    file_open(g, "conf_vec.bin", read_mode);
    while not endfile(g) loop
      v := (others => -1);
      read(g, v, len);
      report "vec len " & integer'image(len) & " v0 " & integer'image(v(0)) & " v4 " & integer'image(v(4));
    end loop;
    file_close(g);
    wait;
  end process;
end architecture sim;
