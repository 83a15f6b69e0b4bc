library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
use std.textio.all;
use ieee.std_logic_textio.all;

entity tb is
end entity;

architecture sim of tb is
  procedure write_vectors(fname : string; n : natural) is
    file f : text;
    variable st : file_open_status;
    variable l : line;
    variable v : std_logic_vector(11 downto 0);
  begin
    file_open(st, f, fname, write_mode);
    assert st = open_ok report "cannot open " & fname severity failure;
    write(l, string'("# header line"));
    writeline(f, l);
    for i in 0 to n - 1 loop
      v := std_logic_vector(to_unsigned(i * 291, 12));
      write(l, i, right, 4);
      write(l, ' ');
      hwrite(l, v);
      write(l, ' ');
      owrite(l, v);
      write(l, ' ');
      write(l, v);
      write(l, ' ');
      write(l, real(i) * 1.25, right, 0, 3);
      write(l, ' ');
      write(l, i mod 2 = 0);
      write(l, ' ');
      write(l, i * 10 ns);
      writeline(f, l);
    end loop;
    file_close(f);
  end procedure;
begin
  process
    file f : text;
    variable st : file_open_status;
    variable l : line;
    variable i : integer;
    variable hv, ov, bv : std_logic_vector(11 downto 0);
    variable r : real;
    variable b : boolean;
    variable t : time;
    variable c : character;
    variable s : string(1 to 13);
    variable good : boolean;
    variable lines : natural := 0;
    variable sum : integer := 0;
  begin
    file_open(st, f, "does_not_exist_dir/x.txt", read_mode);
    report "open missing: " & file_open_status'image(st);
    write_vectors("vec.txt", 6);
    file_open(st, f, "vec.txt", read_mode);
    report "open vec: " & file_open_status'image(st);
    readline(f, l);
    read(l, s);
    report "header [" & s & "] rest=" & integer'image(l'length);
    while not endfile(f) loop
      readline(f, l);
      read(l, i);
      hread(l, hv);
      oread(l, ov);
      read(l, bv);
      read(l, r);
      read(l, b);
      read(l, t);
      assert hv = ov and ov = bv report "mismatch on line " & integer'image(i) severity error;
      report integer'image(i) & " " & to_hstring(hv) & " " & to_ostring(ov) & " " & to_string(bv)
        & " r=" & real'image(r) & " b=" & boolean'image(b) & " t=" & time'image(t);
      sum := sum + to_integer(unsigned(hv));
      lines := lines + 1;
    end loop;
    file_close(f);
    report "lines=" & integer'image(lines) & " sum=" & integer'image(sum);
    -- bad read
    write(l, string'("zz 12"));
    read(l, i, good);
    report "good=" & boolean'image(good);
    deallocate(l);
    -- append
    file_open(st, f, "vec.txt", append_mode);
    write(l, string'("tail"));
    writeline(f, l);
    file_close(f);
    file_open(f, "vec.txt", read_mode);
    lines := 0;
    while not endfile(f) loop
      readline(f, l);
      lines := lines + 1;
    end loop;
    report "last line: " & l.all & " count=" & integer'image(lines);
    file_close(f);
    write(output, "to stdout " & integer'image(42) & LF);
    write(l, string'("via writeline"));
    writeline(output, l);
    wait;
  end process;
end architecture;
