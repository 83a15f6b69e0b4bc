-- Binary files of integers, reals, records and times written, read back, appended to, and a failed open.
entity tb is end;
architecture a of tb is
  type rec is record
    id : integer;
    w : real;
    ok : boolean;
    tag : character;
  end record;
  type int_file is file of integer;
  type real_file is file of real;
  type rec_file is file of rec;
  type time_file is file of time;
begin
  process
    file fi : int_file;
    file fr : real_file;
    file fx : rec_file;
    file ft : time_file open write_mode is "t.bin";
    variable i : integer;
    variable r : real;
    variable x : rec;
    variable t : time;
    variable n : natural := 0;
    variable st : file_open_status;
  begin
    file_open(fi, "ints.bin", write_mode);
    for k in -3 to 3 loop write(fi, k * 1000003); end loop;
    write(fi, integer'low); write(fi, integer'high);
    file_close(fi);
    file_open(fr, "reals.bin", write_mode);
    write(fr, 3.25); write(fr, -1.0e-300); write(fr, 6.02e23);
    file_close(fr);
    file_open(fx, "recs.bin", write_mode);
    for k in 1 to 4 loop write(fx, (k, real(k) / 4.0, k mod 2 = 0, character'val(64 + k))); end loop;
    file_close(fx);
    write(ft, 1 ns); write(ft, 12 ps); write(ft, time'high);
    file_close(ft);

    file_open(st, fi, "ints.bin", read_mode);
    report "open " & file_open_status'image(st);
    while not endfile(fi) loop read(fi, i); n := n + 1; report "i=" & integer'image(i); end loop;
    report "n=" & integer'image(n);
    file_close(fi);
    file_open(fr, "reals.bin");
    while not endfile(fr) loop read(fr, r); report "r=" & real'image(r); end loop;
    file_close(fr);
    file_open(fx, "recs.bin", read_mode);
    while not endfile(fx) loop
      read(fx, x);
      report "x=" & integer'image(x.id) & " " & real'image(x.w) & " " & boolean'image(x.ok) & " " & character'image(x.tag);
    end loop;
    file_close(fx);
    file_open(ft, "t.bin", read_mode);
    while not endfile(ft) loop read(ft, t); report "t=" & time'image(t); end loop;
    file_close(ft);
    file_open(fi, "ints.bin", append_mode);
    write(fi, 42);
    file_close(fi);
    file_open(fi, "ints.bin", read_mode);
    n := 0;
    while not endfile(fi) loop read(fi, i); n := n + 1; end loop;
    report "after append n=" & integer'image(n) & " last=" & integer'image(i);
    file_close(fi);
    file_open(st, fi, "/nonexistent/dir/x.bin", read_mode);
    report "bad " & file_open_status'image(st);
    wait;
  end process;
end;
