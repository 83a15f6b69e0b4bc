package files_pkg is
  type int_file is file of integer;
  file shared_log : int_file open write_mode is "pkg_log.bin";
  procedure log_value(v : integer);
  impure function read_all(name : string) return integer_vector;
end package;
package body files_pkg is
  procedure log_value(v : integer) is
  begin
    write(shared_log, v);
  end procedure;
  impure function count_in(name : string) return natural is
    file f : int_file open read_mode is name;
    variable x : integer;
    variable n : natural := 0;
  begin
    while not endfile(f) loop read(f, x); n := n + 1; end loop;
    return n;
  end function;
  impure function read_all(name : string) return integer_vector is
    constant N : natural := count_in(name);
    variable r : integer_vector(1 to N);
    file f : int_file open read_mode is name;
  begin
    for i in r'range loop read(f, r(i)); end loop;
    return r;
  end function;
end package body;

use work.files_pkg.all;
entity tb is end;
architecture a of tb is
  procedure write_n(name : string; n : natural; base : integer) is
    file f : int_file open write_mode is name;
  begin
    for i in 1 to n loop write(f, base + i); end loop;
  end procedure;
  function img(v : integer_vector) return string is
  begin
    if v'length = 0 then return ""; end if;
    return integer'image(v(v'left)) & " " & img(v(v'left + 1 to v'right));
  end function;
begin
  process
    file f : int_file;
    variable st : file_open_status;
  begin
    for k in 1 to 3 loop
      write_n("part" & integer'image(k) & ".bin", k + 1, k * 100);
      log_value(k);
    end loop;
    for k in 1 to 3 loop
      report "part" & integer'image(k) & ": " & img(read_all("part" & integer'image(k) & ".bin"));
    end loop;
    file_close(shared_log);
    report "log: " & img(read_all("pkg_log.bin"));
    file_close(f);
    report "close of a closed file is fine";
    file_open(st, f, "", read_mode);
    report "empty name: " & file_open_status'image(st);
    file_open(st, f, "part1.bin", append_mode);
    report "append: " & file_open_status'image(st);
    write(f, -1);
    file_close(f);
    report "part1 now: " & img(read_all("part1.bin"));
    report "endfile of closed: " & boolean'image(endfile(f));
    wait;
  end process;
end;
