library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
use std.textio.all;
entity tb is end;
architecture sim of tb is
  type int_file is file of integer;
begin
  process
    file f : text;
    file g : int_file;
    variable l : line;
    variable n, m, sum : integer := 0;
    variable v : std_logic_vector(11 downto 0);
    variable ok : boolean;
    variable s : string(1 to 5);
    variable r : real;
  begin
    file_open(f, "jit_file_io.txt", write_mode);
    for i in 0 to 199 loop
      write(l, i * 7 - 300);
      write(l, ' ');
      hwrite(l, std_logic_vector(to_unsigned(i * 13 mod 4096, 12)));
      write(l, string'(" w"));
      write(l, integer'image(i mod 10));
      write(l, ' ');
      write(l, real(i) / 8.0, right, 0, 3);
      writeline(f, l);
    end loop;
    file_close(f);
    file_open(g, "jit_file_io.bin", write_mode);
    for i in 1 to 50 loop write(g, i * i); end loop;
    file_close(g);
    file_open(f, "jit_file_io.txt", read_mode);
    while not endfile(f) loop
      readline(f, l);
      read(l, n, ok);
      hread(l, v, ok);
      read(l, s(1 to 3));
      read(l, r, ok);
      sum := sum + n + to_integer(unsigned(v)) + integer(r * 8.0);
      m := m + 1;
      if m mod 50 = 0 then report "line " & integer'image(m) & " n=" & integer'image(n) & " v=" & to_hstring(v) & " s=" & s(1 to 3) & " r=" & real'image(r); end if;
    end loop;
    file_close(f);
    report "lines=" & integer'image(m) & " sum=" & integer'image(sum);
    file_open(g, "jit_file_io.bin", read_mode);
    sum := 0;
    while not endfile(g) loop read(g, n); sum := sum + n; end loop;
    file_close(g);
    report "bin sum=" & integer'image(sum);
    wait;
  end process;
end;
