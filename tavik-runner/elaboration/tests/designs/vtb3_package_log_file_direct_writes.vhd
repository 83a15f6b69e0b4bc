-- A log file declared and opened in a package, written line by line from two processes, flushed and read
-- back by the bench; a direct write of a string to OUTPUT, and a read of a string longer than what is left.
use std.textio.all;
package logpkg is
  file log : text open write_mode is "probe_log.txt";
  procedure note(s : string);
end package;
package body logpkg is
  procedure note(s : string) is
    variable l : line;
  begin
    write(l, s);
    writeline(log, l);
  end procedure;
end package body;
use std.textio.all;
use work.logpkg.all;
entity tb is end entity;
architecture a of tb is
begin
  p1 : process
  begin
    note("p1 at " & time'image(now));
    wait for 1 ns;
    note("p1 again");
    wait;
  end process;
  p2 : process
    file f : text;
    variable l : line;
    variable s : string(1 to 20);
    variable good : boolean;
  begin
    note("p2 first");
    write(output, "direct write" & LF);
    flush(output);
    wait for 2 ns;
    flush(log);
    file_open(f, "probe_log.txt", read_mode);
    while not endfile(f) loop
      readline(f, l);
      report "log line: " & l.all;
    end loop;
    file_close(f);
    l := new string'("short");
    read(l, s, good);
    report "long read good " & boolean'image(good) & " left " & integer'image(l'length);
    wait;
  end process;
end architecture;
