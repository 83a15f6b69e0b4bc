entity tb is
end entity tb;

architecture sim of tb is
  type real_file is file of real;
  type str_file is file of string;
  type rec is record
    id : natural;
    flag : boolean;
  end record;
  type rec_file is file of rec;
  file out_reals : real_file open write_mode is "lrm2_reals.dat";
begin
  process
    file recs_out : rec_file open write_mode is "lrm2_recs.dat";
    file strs : str_file;
    variable r : real;
    variable item : rec;
    variable s : string(1 to 5);
    variable len : natural;
    variable total : real := 0.0;
  begin
    write(out_reals, 1.5);
    write(out_reals, -2.25);
    file_close(out_reals);
    write(recs_out, (7, true));
    write(recs_out, (9, false));
    file_close(recs_out);
    file_open(strs, "lrm2_strs.dat", write_mode);
    write(strs, "hello");
    write(strs, "abc");
    file_close(strs);

    file_open(out_reals, "lrm2_reals.dat", read_mode);
    while not endfile(out_reals) loop
      read(out_reals, r);
      total := total + r;
    end loop;
    file_close(out_reals);
    assert total = -0.75 report "total " & real'image(total);

    file_open(recs_out, "lrm2_recs.dat");
    read(recs_out, item);
    assert item.id = 7 and item.flag;
    read(recs_out, item);
    assert item.id = 9 and not item.flag;
    assert endfile(recs_out);
    file_close(recs_out);

    file_open(strs, "lrm2_strs.dat", read_mode);
    read(strs, s, len);
    assert s = "hello" and len = 5;
    s := (others => '.');
    read(strs, s, len);
    assert s(1 to len) = "abc" and len = 3 and s(4) = '.';
    file_close(strs);
    report "files total " & real'image(total) & " last id " & integer'image(item.id) & " len " & integer'image(len);
    wait;
  end process;
end architecture sim;
