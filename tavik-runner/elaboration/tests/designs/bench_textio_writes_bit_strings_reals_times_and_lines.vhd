library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
use std.textio.all;
entity tb is end entity;
architecture sim of tb is
begin
  process
    variable l : line;
    file f : text;
    variable st : file_open_status;
    variable v5 : std_logic_vector(4 downto 0) := "1X0Z1";
    variable v7 : std_logic_vector(6 downto 0) := "1010101";
    variable s9 : signed(8 downto 0) := "100000001";
    variable u6 : unsigned(5 downto 0) := "110011";
    variable b3 : bit_vector(2 downto 0) := "101";
    variable empty : std_logic_vector(0 downto 1);
    variable lines : natural := 0;
    variable r : real;
    variable i : integer;
    variable ok : boolean;
  begin
    hwrite(l, v7); write(l, ' '); owrite(l, v7); write(l, ' '); bwrite(l, v7);
    writeline(output, l);
    hwrite(l, v5); write(l, ' '); owrite(l, v5); write(l, ' '); write(l, v5);
    writeline(output, l);
    hwrite(l, std_logic_vector(s9)); write(l, ' ');
    write(l, to_hstring(s9)); write(l, ' '); write(l, to_ostring(s9)); write(l, ' ');
    write(l, to_hstring(u6)); write(l, ' '); write(l, to_ostring(u6)); write(l, ' '); write(l, to_string(s9));
    writeline(output, l);
    hwrite(l, b3); write(l, ' '); owrite(l, b3); write(l, '|'); write(l, empty); write(l, '|');
    hwrite(l, v7, right, 6); write(l, '|'); write(l, b3, left, 6); write(l, '|');
    writeline(output, l);
    write(l, -0.0); write(l, ' '); write(l, 1.0e-10); write(l, ' '); write(l, 123456789.0); write(l, ' ');
    write(l, real'high); write(l, ' '); write(l, 0.1, digits => 5); write(l, ' ');
    write(l, -2.5, right, 10, 2); write(l, '|');
    writeline(output, l);
    write(l, 1 us, unit => ns); write(l, ' '); write(l, 1234 ps, unit => ns); write(l, ' ');
    write(l, -3 ns, left, 12, ps); write(l, '|'); write(l, 0 fs); write(l, ' '); write(l, 90 sec, unit => min);
    writeline(output, l);
    write(l, integer'low); write(l, ' '); write(l, 'x'); write(l, ' '); write(l, false, left, 7); write(l, '|');
    write(l, severity_level'image(failure)); write(l, ' ');
    write(l, string'("tab") & HT & "end");
    writeline(output, l);
    -- a file with an empty last line and trailing spaces
    file_open(f, "w.txt", write_mode);
    write(l, string'("  12  3.5  "));
    writeline(f, l);
    writeline(f, l);    -- empty line
    write(l, string'("last"));
    writeline(f, l);
    file_close(f);
    file_open(st, f, "w.txt", read_mode);
    while not endfile(f) loop
      readline(f, l);
      lines := lines + 1;
      write(output, "line " & integer'image(lines) & " len " & integer'image(l'length) & LF);
      if lines = 1 then
        read(l, i); read(l, r);
        read(l, i, ok);
        write(output, integer'image(i) & " " & real'image(r) & " more " & boolean'image(ok) & LF);
      end if;
    end loop;
    file_close(f);
    l := null;
    write(l, string'(""));
    write(output, "null line written len " & integer'image(l'length) & LF);
    deallocate(l);
    writeline(output, l);
    wait;
  end process;
end architecture;
