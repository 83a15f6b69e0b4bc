entity tb is
end entity tb;

architecture sim of tb is
  type vec_file is file of bit_vector;
  type rec is record
    tag : character;
    data : bit_vector(0 to 3);
    weight : real;
  end record;
  type rec_file is file of rec;
  type mat is array (1 to 2) of integer_vector(1 to 2);
  type mat_file is file of mat;
begin
  process
    file vf : vec_file;
    file rf : rec_file;
    file mf : mat_file;
    variable buf : bit_vector(0 to 7);
    variable len : natural;
    variable item : rec;
    variable m : mat;
  begin
    file_open(vf, "lrm2_vecs.dat", write_mode);
    write(vf, "101");
    write(vf, x"F0");
    write(vf, "");
    file_close(vf);
    file_open(vf, "lrm2_vecs.dat", read_mode);
    read(vf, buf, len);
    assert len = 3 and buf(0 to 2) = "101";
    read(vf, buf, len);
    assert len = 8 and buf = x"F0";
    read(vf, buf, len);
    assert len = 0;
    assert endfile(vf);
    file_close(vf);
    file_open(rf, "lrm2_recs2.dat", write_mode);
    write(rf, ('k', "0110", -1.5));
    file_close(rf);
    file_open(rf, "lrm2_recs2.dat", read_mode);
    read(rf, item);
    file_close(rf);
    assert item.tag = 'k' and item.data = "0110" and item.weight = -1.5;
    file_open(mf, "lrm2_mat.dat", write_mode);
    write(mf, ((1, 2), (3, 4)));
    file_close(mf);
    file_open(mf, "lrm2_mat.dat", read_mode);
    read(mf, m);
    file_close(mf);
    assert m(2)(1) = 3;
    report "files " & integer'image(len) & " " & item.tag & " " & to_string(item.data) & " " & integer'image(m(1)(2));
    wait;
  end process;
end architecture sim;
