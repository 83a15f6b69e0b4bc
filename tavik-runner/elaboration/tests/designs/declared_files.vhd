use std.textio.all;

package logs is
  file log_file : text open write_mode is "package_log.txt";
  procedure log(message : string);
end package logs;

package body logs is
  procedure log(message : string) is
    variable l : line;
  begin
    write(l, message);
    writeline(log_file, l);
  end procedure log;
end package body logs;

use std.textio.all;
use work.logs.all;

entity tb is
end entity tb;

architecture sim of tb is
  file results : text open write_mode is "architecture_log.txt";
  file table : text;
begin
  writer : process
    variable l : line;
  begin
    for i in 1 to 3 loop
      write(l, string'("line "));
      write(l, integer'image(i));
      writeline(results, l);
      log("logged " & integer'image(i));
    end loop;
    file_close(results);
    file_close(log_file);
    wait;
  end process writer;

  reader : process
    variable l : line;
    variable count : natural := 0;
  begin
    wait for 1 ns;
    file_open(table, "architecture_log.txt", read_mode);
    while not endfile(table) loop
      readline(table, l);
      count := count + 1;
      writeline(output, l);
    end loop;
    file_close(table);
    file_open(table, "package_log.txt");
    readline(table, l);
    report "first package line: " & l.all;
    file_close(table);
    report "architecture lines: " & integer'image(count);
    wait;
  end process reader;
end architecture sim;
