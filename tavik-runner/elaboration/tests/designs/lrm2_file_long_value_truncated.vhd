-- READ with a LENGTH parameter answers the length of the value in the file even when VALUE is shorter;
-- GHDL 2.0 answers the length kept. The expected output follows the language.
entity tb is
end entity tb;

architecture sim of tb is
  type vec_file is file of bit_vector;
begin
  process
    file vf : vec_file;
    variable small : bit_vector(0 to 1);
    variable len : natural;
  begin
    file_open(vf, "lrm2_short.dat", write_mode);
    write(vf, "10110");
    write(vf, "01");
    file_close(vf);
    file_open(vf, "lrm2_short.dat", read_mode);
    read(vf, small, len);
    assert len = 5 and small = "10";
    report "length " & integer'image(len) & " kept " & to_string(small);
    read(vf, small, len);
    assert len = 2 and small = "01";
    assert endfile(vf);
    file_close(vf);
    wait;
  end process;
end architecture sim;
