-- Typed files used as a transaction log: a file of records, a file of an
-- unconstrained array read back with the length form of read, a file
-- declared with an open kind, and endfile loops over each.
entity tb is
end entity;

architecture bench of tb is
  type kind_t is (rd, wr, idle);
  type txn_t is record
    kind : kind_t;
    addr : natural;
    data : bit_vector(7 downto 0);
    t : time;
    w : real;
  end record;
  type txn_file is file of txn_t;
  type vec_file is file of integer_vector;
  type str_file is file of string;
  file strings_out : str_file open write_mode is "vtb2_strings.bin";
begin
  process
    file tf : txn_file;
    file vf : vec_file;
    variable txn : txn_t;
    variable buf : integer_vector(0 to 4);
    variable len : natural;
    variable s : string(1 to 6);
    variable count, checksum : natural := 0;
  begin
    file_open(tf, "vtb2_txn.bin", write_mode);
    for i in 0 to 5 loop
      write(tf, (kind => kind_t'val(i mod 3), addr => i * 16, data => bit_vector'(x"A0") or bit_vector'(x"0" & "0" & bit'val(i / 4) & bit'val((i / 2) mod 2) & bit'val(i mod 2)),
                 t => i * 1 ns, w => real(i) / 4.0));
    end loop;
    file_close(tf);

    file_open(tf, "vtb2_txn.bin", read_mode);
    while not endfile(tf) loop
      read(tf, txn);
      count := count + 1;
      checksum := checksum + txn.addr + kind_t'pos(txn.kind);
      report kind_t'image(txn.kind) & " @" & integer'image(txn.addr) & " data " & to_hstring(txn.data) &
        " t=" & time'image(txn.t) & " w=" & real'image(txn.w);
    end loop;
    file_close(tf);
    report "records " & integer'image(count) & " checksum " & integer'image(checksum);

    file_open(vf, "vtb2_vec.bin", write_mode);
    write(vf, (1, 2, 3));
    write(vf, (10, 20, 30, 40, 50, 60, 70));
    write(vf, (0 => -1));
    file_close(vf);
    file_open(vf, "vtb2_vec.bin", read_mode);
    while not endfile(vf) loop
      read(vf, buf, len);
      report "vector of length " & integer'image(len) & " first " & integer'image(buf(0)) & " last kept " &
        integer'image(buf(minimum(len, buf'length) - 1));
    end loop;
    file_close(vf);

    write(strings_out, "abc");
    write(strings_out, "longer text");
    file_close(strings_out);
    file_open(strings_out, "vtb2_strings.bin", read_mode);
    while not endfile(strings_out) loop
      read(strings_out, s, len);
      report "string length " & integer'image(len) & ": " & s(1 to minimum(len, s'length));
    end loop;
    file_close(strings_out);
    wait;
  end process;
end architecture;
