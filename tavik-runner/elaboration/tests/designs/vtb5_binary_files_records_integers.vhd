-- A bench that dumps its transactions to a typed file of records and a file of integers, closes them,
-- reads both back in a second pass with endfile, checks the round trip, and appends to the integer file
-- in append_mode before reading it again; file_open with a status reports a missing file.
entity tb is
end entity;

architecture bench of tb is
  type kind_t is (read_op, write_op, nop);
  type rec_t is record
    kind : kind_t;
    addr : natural;
    data : bit_vector(7 downto 0);
    t : time;
    ok : boolean;
    gain : real;
  end record;
  type rec_file is file of rec_t;
  type int_file is file of integer;
begin
  process
    file rf : rec_file;
    file nf : int_file;
    variable r : rec_t;
    variable v, total : integer;
    variable n : natural := 0;
    variable st : file_open_status;
  begin
    file_open(rf, "txns.bin", write_mode);
    file_open(nf, "ints.bin", write_mode);
    for i in 0 to 5 loop
      r := (kind_t'val(i mod 3), 16#100# + i * 4, bit_vector'(x"A0") or bit_vector'(x"0" & "0" & "101"), i * 3 ns,
            i mod 2 = 0, 0.25 * real(i) - 1.0);
      write(rf, r);
      write(nf, i * i - 7);
    end loop;
    write(nf, integer'low);
    write(nf, integer'high);
    file_close(rf);
    file_close(nf);

    file_open(rf, "txns.bin", read_mode);
    while not endfile(rf) loop
      read(rf, r);
      report kind_t'image(r.kind) & " " & integer'image(r.addr) & " " & to_string(r.data) & " " &
        time'image(r.t) & " " & boolean'image(r.ok) & " " & real'image(r.gain);
      n := n + 1;
    end loop;
    file_close(rf);
    assert n = 6 report "records read back: " & integer'image(n) severity error;

    file_open(nf, "ints.bin", append_mode);
    write(nf, 42);
    file_close(nf);
    file_open(nf, "ints.bin", read_mode);
    total := 0;
    n := 0;
    while not endfile(nf) loop
      read(nf, v);
      n := n + 1;
      if v /= integer'low and v /= integer'high then
        total := total + v;
      else
        report "extreme " & integer'image(v);
      end if;
    end loop;
    file_close(nf);
    report integer'image(n) & " integers, total " & integer'image(total);

    file_open(st, nf, "no_such_dir/ints.bin", read_mode);
    report "open of a missing file: " & file_open_status'image(st);
    wait;
  end process;
end architecture;
