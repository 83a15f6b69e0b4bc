use std.textio.all;
entity tb is end;
architecture a of tb is
  type mixed is ('a', idle, 'Z', busy);
  type dist is range 0 to 1e9 units um; mm = 1000 um; m = 1000 mm; end units;
  type mixed_file is file of mixed;
  type dist_file is file of dist;
  type str_file is file of string;
  type rv_file is file of real_vector;
  type bool_file is file of boolean;
begin
  process
    file fm : mixed_file;
    file fd : dist_file;
    file fs : str_file;
    file fr : rv_file;
    file fb : bool_file open write_mode is "b.bin";
    variable m : mixed;
    variable d : dist;
    variable s : string(1 to 8);
    variable n : natural;
    variable rv : real_vector(0 to 3);
    variable l : line;
    variable t : time;
    variable ok : boolean;
    variable b : boolean;
  begin
    file_open(fm, "m.bin", write_mode);
    write(fm, busy); write(fm, 'Z'); write(fm, 'a');
    file_close(fm);
    file_open(fd, "d.bin", write_mode);
    write(fd, 3 mm); write(fd, 42 um);
    file_close(fd);
    file_open(fs, "s.bin", write_mode);
    write(fs, "hello"); write(fs, ""); write(fs, "0123456789ab");
    file_close(fs);
    file_open(fr, "r.bin", write_mode);
    write(fr, (1.5, -2.25)); write(fr, (0 to 5 => 0.5));
    file_close(fr);
    write(fb, true); write(fb, false);
    file_close(fb);

    file_open(fm, "m.bin", read_mode);
    while not endfile(fm) loop read(fm, m); report "mixed " & mixed'image(m); end loop;
    file_close(fm);
    file_open(fd, "d.bin", read_mode);
    while not endfile(fd) loop read(fd, d); report "dist " & dist'image(d); end loop;
    file_close(fd);
    file_open(fs, "s.bin", read_mode);
    while not endfile(fs) loop
      s := (others => '.');
      read(fs, s, n);
      report "str [" & s & "] len " & integer'image(n);
    end loop;
    file_close(fs);
    file_open(fr, "r.bin", read_mode);
    while not endfile(fr) loop
      rv := (others => 9.0);
      read(fr, rv, n);
      report "rv " & real'image(rv(0)) & " " & real'image(rv(1)) & " " & real'image(rv(3)) & " len " & integer'image(n);
    end loop;
    file_close(fr);
    file_open(fb, "b.bin", read_mode);
    read(fb, b); report "bool " & boolean'image(b);
    read(fb, b); report "bool " & boolean'image(b);
    report "end " & boolean'image(endfile(fb));
    file_close(fb);

    l := new string'("  12 ns 3.5 US 7 fs  1 sec x");
    read(l, t, ok); report time'image(t) & " " & boolean'image(ok);
    read(l, t, ok); report time'image(t) & " " & boolean'image(ok);
    read(l, t, ok); report time'image(t) & " " & boolean'image(ok);
    read(l, t, ok); report time'image(t) & " " & boolean'image(ok);
    read(l, t, ok); report "last read " & boolean'image(ok) & " rest '" & l.all & "'";
    deallocate(l);
    wait;
  end process;
end;
