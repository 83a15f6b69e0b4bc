-- Writes a results file, reopens it for reading in the same run and checks
-- every value, the good flags and the file_open statuses.
use std.textio.all;
library ieee;
use ieee.numeric_bit.all;

entity tb is
end entity;

architecture bench of tb is
  type int_file is file of integer;
begin
  process
    file f : text;
    file bf : int_file;
    variable st : file_open_status;
    variable l : line;
    variable i : integer;
    variable r : real;
    variable b : bit_vector(7 downto 0);
    variable bo : boolean;
    variable t : time;
    variable c : character;
    variable s : string(1 to 5);
    variable good : boolean;
    variable errors, lines : natural := 0;
    variable sum : integer := 0;

    procedure check(cond : boolean; msg : string) is
    begin
      if not cond then
        errors := errors + 1;
        report "mismatch: " & msg severity error;
      end if;
    end procedure;
  begin
    file_open(st, f, "vtb2_missing_dir/none.txt", read_mode);
    check(st = name_error, "missing file status " & file_open_status'image(st));
    report "open missing: " & file_open_status'image(st);

    file_open(st, f, "vtb2_rt.txt", write_mode);
    check(st = open_ok, "write open");
    file_open(st, f, "vtb2_rt.txt", write_mode);
    report "reopen while open: " & file_open_status'image(st);
    check(st = status_error, "reopen status");
    for k in -2 to 3 loop
      write(l, k * 17);
      write(l, ' ');
      write(l, real(k) * 0.25, digits => 3);
      write(l, ' ');
      write(l, bit_vector(to_signed(k, 8)));
      write(l, ' ');
      write(l, k > 0);
      write(l, ' ');
      write(l, k * 5 ns);
      write(l, string'(" tag_"));
      write(l, character'val(character'pos('a') + k + 2));
      writeline(f, l);
    end loop;
    write(l, string'("12 garbage"));
    writeline(f, l);
    file_close(f);

    file_open(st, f, "vtb2_rt.txt", read_mode);
    check(st = open_ok, "read open");
    for k in -2 to 3 loop
      readline(f, l);
      lines := lines + 1;
      read(l, i, good);
      check(good and i = k * 17, "int line " & integer'image(k));
      sum := sum + i;
      read(l, r, good);
      check(good and abs (r - real(k) * 0.25) < 1.0e-9, "real " & real'image(r));
      read(l, b, good);
      check(good and b = bit_vector(to_signed(k, 8)), "bits " & to_string(b));
      read(l, bo, good);
      check(good and bo = (k > 0), "boolean");
      read(l, t, good);
      check(good and t = k * 5 ns, "time " & time'image(t));
      read(l, c);
      read(l, s, good);
      check(good and s = "tag_" & character'val(character'pos('a') + k + 2), "string '" & s & "'");
      deallocate(l);
    end loop;
    readline(f, l);
    read(l, i, good);
    check(good and i = 12, "int before garbage");
    read(l, i, good);
    check(not good, "garbage must not read as integer");
    report "good flag after garbage: " & boolean'image(good);
    check(endfile(f), "end of file");
    file_close(f);

    file_open(st, bf, "vtb2_rt.bin", write_mode);
    for k in 1 to 5 loop
      write(bf, k * k);
    end loop;
    file_close(bf);
    file_open(st, bf, "vtb2_rt.bin", append_mode);
    write(bf, 100);
    file_close(bf);
    file_open(bf, "vtb2_rt.bin", read_mode);
    sum := 0;
    lines := 0;
    while not endfile(bf) loop
      read(bf, i);
      sum := sum + i;
      lines := lines + 1;
    end loop;
    file_close(bf);
    report "binary items " & integer'image(lines) & " sum " & integer'image(sum);
    check(lines = 6 and sum = 155, "binary file");
    report "errors: " & integer'image(errors);
    wait;
  end process;
end architecture;
