-- A bench that writes its stimulus file first and reads it back as a stimulus reader would: file_open
-- with a status (also of a missing file), comment lines skipped, integers, hex and octal vectors through
-- hread/oread, a string field, time and real values, a bad field detected through the good flag, and
-- endfile ending the loop; each command is applied to a register and the results logged.
library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
use std.textio.all;

entity tb is
end entity;

architecture bench of tb is
  signal reg : std_logic_vector(11 downto 0) := (others => '0');
begin
  main : process
    file f : text;
    variable status : file_open_status;
    variable l : line;
    variable cmd : string(1 to 4);
    variable n : integer;
    variable hv : std_logic_vector(11 downto 0);
    variable ov : std_logic_vector(8 downto 0);
    variable t : time;
    variable r : real;
    variable good : boolean;
    variable c : character;
    variable lines, applied : natural := 0;
  begin
    file_open(status, f, "no/such/dir/stim.txt", read_mode);
    report "open missing: " & file_open_status'image(status);

    file_open(status, f, "stim.txt", write_mode);
    report "open for write: " & file_open_status'image(status);
    write(l, string'("# cmd count value wait"));
    writeline(f, l);
    write(l, string'("HEXV "));
    write(l, 3);
    write(l, ' ');
    hwrite(l, std_logic_vector'(x"A5C"));
    write(l, ' ');
    write(l, 15 ns);
    writeline(f, l);
    write(l, string'("OCTV 2 "));
    owrite(l, std_logic_vector'("101110011"));
    write(l, string'(" 2.5 ns"));
    writeline(f, l);
    writeline(f, l); -- an empty line
    write(l, string'("REAL 1 "));
    write(l, 3.25);
    write(l, string'(" 1 us"));
    writeline(f, l);
    write(l, string'("HEXV x ZZZ 1 ns"));
    writeline(f, l);
    write(l, string'("HEXV 1 fff 4 ps"));
    writeline(f, l);
    file_close(f);

    file_open(status, f, "stim.txt", read_mode);
    report "open for read: " & file_open_status'image(status);
    while not endfile(f) loop
      readline(f, l);
      lines := lines + 1;
      if l'length = 0 then
        report "line " & integer'image(lines) & ": empty";
        next;
      end if;
      if l(l'left) = '#' then
        report "line " & integer'image(lines) & ": comment """ & l.all & """";
        next;
      end if;
      read(l, cmd);
      read(l, c); -- the separating space
      read(l, n, good);
      if not good then
        report "line " & integer'image(lines) & ": bad count in """ & l.all & """" severity warning;
        next;
      end if;
      if cmd = "HEXV" then
        hread(l, hv, good);
        read(l, t);
        assert good report "bad hex" severity error;
        for i in 1 to n loop
          reg <= hv;
          wait for t;
          applied := applied + 1;
        end loop;
        report cmd & " x" & integer'image(n) & " " & to_hstring(reg) & " for " & time'image(t);
      elsif cmd = "OCTV" then
        oread(l, ov);
        read(l, t);
        reg <= "000" & ov;
        wait for t * n;
        report cmd & " " & to_ostring(ov) & " = " & to_string(reg) & " after " & time'image(t * n);
      else
        read(l, r);
        read(l, t);
        reg <= std_logic_vector(to_unsigned(integer(r * 4.0), 12));
        wait for t;
        report cmd & " " & real'image(r) & " -> " & integer'image(to_integer(unsigned(reg))) & " rest """ &
          l.all & """";
      end if;
    end loop;
    file_close(f);
    report integer'image(lines) & " lines, " & integer'image(applied) & " hex writes, ends at " &
      time'image(now);
    wait;
  end process;
end architecture;
