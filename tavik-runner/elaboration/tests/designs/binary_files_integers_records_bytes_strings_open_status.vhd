library ieee;
use ieee.std_logic_1164.all;
entity tb is end;
architecture a of tb is
  type rec_t is record
    id : integer;
    r  : real;
    b  : boolean;
    c  : character;
    v  : bit_vector(3 downto 0);
    t  : time;
  end record;
  subtype byte is std_logic_vector(7 downto 0);
  type int_file is file of integer;
  type rec_file is file of rec_t;
  type byte_file is file of byte;
  type str_file is file of string;
begin
  process
    file fi : int_file;
    file fr : rec_file;
    file fb : byte_file;
    file fs : str_file;
    variable st : file_open_status;
    variable i : integer;
    variable r : rec_t;
    variable b : byte;
    variable s : string(1 to 10);
    variable len : natural;
    variable cnt : natural := 0;
  begin
    file_open(st, fi, "ints.bin", write_mode);
    report "open write: " & file_open_status'image(st);
    for k in -3 to 3 loop
      write(fi, k * 1000);
    end loop;
    write(fi, integer'high);
    write(fi, integer'low);
    file_close(fi);
    file_open(st, fi, "ints.bin", append_mode);
    write(fi, 42);
    file_close(fi);
    file_open(st, fi, "ints.bin", read_mode);
    report "open read: " & file_open_status'image(st);
    while not endfile(fi) loop
      read(fi, i);
      report "int " & integer'image(i);
      cnt := cnt + 1;
    end loop;
    file_close(fi);
    report "count " & integer'image(cnt);
    file_open(st, fi, "nonexistent_dir/x.bin", read_mode);
    report "open missing: " & file_open_status'image(st);
    file_open(st, fi, "ints.bin", read_mode);
    file_open(st, fi, "ints.bin", read_mode);
    report "open twice: " & file_open_status'image(st);
    file_close(fi);

    file_open(fr, "recs.bin", write_mode);
    for k in 1 to 3 loop
      write(fr, (id => k, r => real(k) * 1.5, b => k mod 2 = 0, c => character'val(64 + k), v => bit_vector'("1010") , t => k * 3 ns));
    end loop;
    file_close(fr);
    file_open(fr, "recs.bin");
    while not endfile(fr) loop
      read(fr, r);
      report "rec " & integer'image(r.id) & " " & real'image(r.r) & " " & boolean'image(r.b) & " " & r.c & " " & to_string(r.v) & " " & time'image(r.t);
    end loop;
    file_close(fr);

    file_open(fb, "bytes.bin", write_mode);
    write(fb, x"A5");
    write(fb, "UX01ZWLH");
    write(fb, "--------");
    file_close(fb);
    file_open(fb, "bytes.bin", read_mode);
    while not endfile(fb) loop
      read(fb, b);
      report "byte " & to_string(b);
    end loop;
    file_close(fb);

    file_open(fs, "strs.bin", write_mode);
    write(fs, "hello");
    write(fs, "ab");
    write(fs, "0123456789");
    file_close(fs);
    file_open(fs, "strs.bin", read_mode);
    while not endfile(fs) loop
      read(fs, s, len);
      report "str len=" & integer'image(len) & " '" & s(1 to len) & "'";
    end loop;
    file_close(fs);
    wait;
  end process;
end;
