-- TEXTIO parsing a register-write script: integers in decimal, vectors in binary with underscores, hex and
-- octal, times, booleans and strings; bad fields report through the good flag; a results file is
-- written with hwrite, owrite and field widths and echoed line by line.
library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
use std.textio.all;

entity tb is
end entity tb;

architecture sim of tb is
begin
  process
    file script : text;
    file log_file : text;
    variable l, o : line;
    variable addr : integer;
    variable data : std_logic_vector(15 downto 0);
    variable mask : std_logic_vector(5 downto 0);
    variable delay : time;
    variable flag : boolean;
    variable word : string(1 to 4);
    variable ok : boolean;
    variable ch : character;
    variable r : real;
    variable count : natural := 0;
  begin
    file_open(script, "script.txt", write_mode);
    write(l, string'("wr 16 1010_0101_1111_0000 o77 10 ns true"));
    writeline(script, l);
    write(l, string'("wr -3 0000000000000001 o01 2500 ps false"));
    writeline(script, l);
    write(l, string'("rd 7 10X1010101010101 o70 1 us TRUE"));
    writeline(script, l);
    write(l, string'("wr 99 111 o00 5 ns false"));
    writeline(script, l);
    write(l, string'("wr abc"));
    writeline(script, l);
    write(l, string'("   rl 12 x 2.75e1"));
    writeline(script, l);
    write(l, string'("rl 12 x -2.75e1"));
    writeline(script, l);
    write(l, string'("rl 13 y 1.5x"));
    writeline(script, l);
    file_close(script);

    file_open(script, "script.txt", read_mode);
    file_open(log_file, "log.txt", write_mode);
    while not endfile(script) loop
      readline(script, l);
      count := count + 1;
      read(l, word(1 to 2));
      read(l, addr, ok);
      if not ok then
        report "line " & integer'image(count) & ": bad address" severity warning;
        next;
      end if;
      if word(1 to 2) = "rl" then
        read(l, ch);
        read(l, ch);
        read(l, r, ok);
        write(o, string'("real "));
        write(o, r, right, 10, 3);
        write(o, string'(" ok="));
        write(o, ok);
        writeline(log_file, o);
        next;
      end if;
      read(l, data, ok);
      if not ok then
        report "line " & integer'image(count) & ": bad data" severity warning;
        next;
      end if;
      read(l, ch);
      read(l, ch);
      oread(l, mask, ok);
      read(l, delay);
      flag := delay > 5 ns;
      write(o, word(1 to 2), left, 4);
      write(o, addr, right, 4);
      write(o, string'(" data="));
      hwrite(o, data);
      write(o, string'(" mask="));
      owrite(o, mask);
      write(o, string'(" bin="));
      write(o, mask);
      write(o, string'(" delay="));
      write(o, delay, left, 12, ns);
      write(o, string'("|flag="));
      write(o, flag, right, 6);
      writeline(log_file, o);
    end loop;
    file_close(script);
    file_close(log_file);
    file_open(log_file, "log.txt", read_mode);
    while not endfile(log_file) loop
      readline(log_file, l);
      report "log: " & l.all;
    end loop;
    file_close(log_file);
    wait;
  end process;
end architecture sim;
