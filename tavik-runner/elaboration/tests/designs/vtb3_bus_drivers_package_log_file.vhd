-- Drivers of a shared resolved line observed by a bench that logs to a file declared and opened in a
-- package: 'DRIVING_VALUE and 'DRIVING in processes and in a BFM procedure through its signal formal,
-- the resolved value as each process drives or releases the line, log lines written from several
-- processes, flushed and read back, a direct write of a string to OUTPUT, and a read of a string
-- longer than what is left on the line.
library ieee;
use ieee.std_logic_1164.all;
use std.textio.all;

package logpkg is
  file log : text open write_mode is "vtb3_bus_log.txt";
  procedure note(s : string);
end package;

package body logpkg is
  procedure note(s : string) is
    variable l : line;
  begin
    write(l, justify(time'image(now), right, 12) & " | " & s);
    writeline(log, l);
  end procedure;
end package body;

library ieee;
use ieee.std_logic_1164.all;
use std.textio.all;
use work.logpkg.all;

entity tb is
end entity;

architecture bench of tb is
  signal line_s : std_logic := 'Z';
  signal v : std_logic_vector(3 downto 0) := "ZZZZ";

  -- 'DRIVING_VALUE of a formal reads the caller's driver: still the old value right after the assignment.
  procedure drive(signal s : out std_logic; val : std_logic; what : out string) is
  begin
    s <= val;
    what := std_logic'image(s'driving_value) & boolean'image(s'driving);
  end procedure;
begin
  p1 : process
  begin
    line_s <= '1';
    v <= "1100";
    wait for 1 ns;
    note("p1 driving " & std_logic'image(line_s'driving_value) & " resolved " & std_logic'image(line_s) &
         " vec " & to_string(v'driving_value) & " " & to_string(v));
    line_s <= 'Z';
    wait for 1 ns;
    note("p1 released: driving " & boolean'image(line_s'driving) & " resolved " & std_logic'image(line_s));
    wait;
  end process;

  p2 : process
    variable w : string(1 to 7);
  begin
    wait for 1 ns;
    drive(line_s, '0', w);
    wait for 0 ns;
    note("p2 " & w & " resolved " & std_logic'image(line_s));
    wait for 1.5 ns;
    note("p2 later resolved " & std_logic'image(line_s) & " " & std_logic'image(line_s'driving_value));
    drive(line_s, 'H', w);
    wait;
  end process;

  reader : process
    file f : text;
    variable l : line;
    variable s : string(1 to 20);
    variable good : boolean;
    variable n : natural := 0;
  begin
    note("reader starts");
    write(output, "direct write" & LF);
    flush(output);
    wait for 4 ns;
    note("final line " & std_logic'image(line_s));
    flush(log);
    file_open(f, "vtb3_bus_log.txt", read_mode);
    while not endfile(f) loop
      readline(f, l);
      n := n + 1;
      report "log " & integer'image(n) & ": " & l.all;
    end loop;
    file_close(f);
    l := new string'("short");
    read(l, s, good);
    report "long read good " & boolean'image(good) & ", left " & integer'image(l'length);
    wait;
  end process;
end architecture;
