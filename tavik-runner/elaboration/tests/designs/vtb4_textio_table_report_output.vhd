-- A results table printed on standard output the way benches print summaries: writeline to OUTPUT with
-- justified fields of fixed width, integers, reals with a digit count, times in a unit, booleans,
-- characters and bit vectors; the same table also goes to a log file that the bench reads back and
-- counts; tee-like echo of a line through writeline to two files needs a copy of the line.
library ieee;
use ieee.std_logic_1164.all;
use std.textio.all;

entity tb is
end entity;

architecture bench of tb is
begin
  main : process
    file log_file : text open write_mode is "results.log";
    variable l, copy : line;
    type row_t is record
      name : string(1 to 8);
      count : integer;
      ratio : real;
      elapsed : time;
      pass : boolean;
      grade : character;
      flags : bit_vector(3 downto 0);
    end record;
    type rows_t is array (natural range <>) of row_t;
    constant rows : rows_t := (
      ("alu     ", 120, 0.9875, 1.25 us, true, 'A', "1010"),
      ("fifo    ", -7, 12.5, 33 ns, false, 'C', "0001"),
      ("uart_rx ", 65535, 0.0, 1 ms, true, 'B', "1111"));
    variable n_lines : natural := 0;
    variable s : string(1 to 8);
    variable k : integer;
    variable ok : boolean;
  begin
    write(l, string'("name"), left, 10);
    write(l, string'("count"), right, 8);
    write(l, string'("ratio"), right, 10);
    write(l, string'("elapsed"), right, 12);
    write(l, string'("pass"), right, 7);
    write(l, string'(" g flags"));
    copy := new string'(l.all);
    writeline(output, l);
    writeline(log_file, copy);
    for i in rows'range loop
      write(l, rows(i).name, left, 10);
      write(l, rows(i).count, right, 8);
      write(l, rows(i).ratio, right, 10, 3);
      write(l, rows(i).elapsed, right, 12, ns);
      write(l, rows(i).pass, right, 7);
      write(l, ' ');
      write(l, rows(i).grade);
      write(l, ' ');
      write(l, rows(i).flags);
      copy := new string'(l.all);
      writeline(output, l);
      writeline(log_file, copy);
    end loop;
    write(l, string'("total"), right, 10);
    write(l, rows(0).count + rows(1).count + rows(2).count, left, 8);
    write(l, string'("|"));
    write(l, 1.0 / 3.0, left, 12, 5);
    write(l, string'("|"));
    write(l, 2.5e-9);
    write(l, string'("|"));
    write(l, 1500 ps, left, 10, ps);
    write(l, string'("|"));
    writeline(output, l);
    file_close(log_file);

    file_open(log_file, "results.log", read_mode);
    while not endfile(log_file) loop
      readline(log_file, l);
      n_lines := n_lines + 1;
      if n_lines > 1 then
        read(l, s);
        read(l, k, ok);
        report "log line " & integer'image(n_lines) & ": " & s & " count " & integer'image(k) & " ok " &
          boolean'image(ok) & " rest length " & integer'image(l'length);
      end if;
    end loop;
    report integer'image(n_lines) & " lines in the log";
    wait;
  end process;
end architecture;
