-- A transaction log kept in typed files: the bench records each bus transaction as a record in a file
-- of records (file of a record type with integer, enumeration, real and time fields), appends a second
-- session with append_mode, then replays the file, checking the count with endfile and the order of
-- the transactions; a file of integers holds a checksum list, and a file of character a raw trailer.
entity tb is
end entity;

architecture bench of tb is
  type kind_t is (idle, read, write, burst);
  type txn_t is record
    kind : kind_t;
    addr : natural;
    data : integer;
    at : time;
    weight : real;
    ok : boolean;
  end record;
  type txn_file is file of txn_t;
  type int_file is file of integer;
  type char_file is file of character;
begin
  main : process
    file f : txn_file;
    file sums : int_file;
    file raw : char_file;
    variable t : txn_t;
    variable status : file_open_status;
    variable n, s : integer;
    variable c : character;
    variable text_out : string(1 to 6);
  begin
    file_open(f, "txns.bin", write_mode);
    file_open(sums, "sums.bin", write_mode);
    for i in 1 to 4 loop
      t := (kind_t'val(i mod 4), i * 16, -i * 100, i * 1 ns, real(i) * 0.5, i /= 3);
      write(f, t);
      write(sums, t.addr + t.data);
      wait for 1 ns;
    end loop;
    file_close(f);
    file_close(sums);
    file_open(status, f, "txns.bin", append_mode);
    report "append open: " & file_open_status'image(status);
    write(f, (burst, 4096, integer'low, now, -1.0e-3, true));
    write(f, (idle, 0, integer'high, 1 hr, 1.0e300, false));
    file_close(f);
    file_open(raw, "raw.bin", write_mode);
    for i in 1 to 6 loop
      write(raw, character'val(character'pos('a') + i - 1));
    end loop;
    file_close(raw);

    file_open(f, "txns.bin", read_mode);
    n := 0;
    while not endfile(f) loop
      read(f, t);
      n := n + 1;
      report "txn " & integer'image(n) & ": " & kind_t'image(t.kind) & " addr " & integer'image(t.addr) & " data " &
        integer'image(t.data) & " at " & time'image(t.at) & " weight " & real'image(t.weight) & " ok " &
        boolean'image(t.ok);
    end loop;
    file_close(f);
    file_open(sums, "sums.bin", read_mode);
    s := 0;
    while not endfile(sums) loop
      read(sums, n);
      s := s + n;
    end loop;
    file_close(sums);
    file_open(raw, "raw.bin", read_mode);
    for i in text_out'range loop
      read(raw, c);
      text_out(i) := c;
    end loop;
    report "sum of checksums " & integer'image(s) & ", raw trailer " & text_out & ", at end " &
      boolean'image(endfile(raw));
    file_close(raw);
    wait;
  end process;
end architecture;
