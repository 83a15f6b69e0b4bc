-- Writes a stimulus file, then reads it back line by line and applies it to an adder.
library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
use std.textio.all;

entity tb is
end entity tb;

architecture sim of tb is
  signal a, b : unsigned(7 downto 0) := (others => '0');
  signal sum : unsigned(8 downto 0);
begin
  sum <= ('0' & a) + b;

  process
    file f : text;
    variable l : line;
    variable x, y, expected : integer;
    variable delay : time;
    variable name : string(1 to 4);
    variable ok : boolean;
    variable lines_read, failures : natural := 0;
    variable status : file_open_status;
  begin
    file_open(status, f, "stimulus.txt", write_mode);
    assert status = open_ok report "cannot write the stimulus" severity failure;
    write(l, string'("# a b expected delay name"));
    writeline(f, l);
    for i in 0 to 4 loop
      write(l, i * 50);
      write(l, ' ');
      write(l, 255 - i * 30);
      write(l, ' ');
      write(l, i * 50 + 255 - i * 30);
      write(l, ' ');
      write(l, (i + 1) * 3 ns);
      write(l, string'(" v") & integer'image(i) & "__");
      writeline(f, l);
    end loop;
    write(l, string'("7 x 9 1 ns bad_"));
    writeline(f, l);
    file_close(f);

    file_open(f, "stimulus.txt", read_mode);
    while not endfile(f) loop
      readline(f, l);
      if l'length > 0 and l(l'left) = '#' then
        next;
      end if;
      read(l, x, ok);
      if ok then read(l, y, ok); end if;
      if not ok then
        report "line " & integer'image(lines_read + 1) & ": not a stimulus: """ & l.all & """" severity warning;
        lines_read := lines_read + 1;
        next;
      end if;
      read(l, expected);
      read(l, delay);
      read(l, name(1)); -- the blank before the name
      read(l, name);
      a <= to_unsigned(x, 8);
      b <= to_unsigned(y, 8);
      wait for delay;
      if to_integer(sum) /= expected then
        failures := failures + 1;
      end if;
      report name & " after " & time'image(delay) & ": " & integer'image(x) & " + " & integer'image(y) & " = "
        & integer'image(to_integer(sum));
      lines_read := lines_read + 1;
    end loop;
    file_close(f);
    report integer'image(lines_read) & " lines, " & integer'image(failures) & " failures";
    wait;
  end process;
end architecture sim;
