library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
use std.textio.all;

package prog_io is
  type mem_t is array (0 to 15) of integer;
  impure function make_file(name : string) return string;
  impure function read_mem(name : string) return mem_t;
end package;

package body prog_io is
  impure function make_file(name : string) return string is
    file f     : text open write_mode is name;
    variable l : line;
  begin
    write(l, string'("-- data for the ROM"));
    writeline(f, l);
    write(l, string'("   "));
    writeline(f, l);
    write(l, string'("  5  -3 17"));
    writeline(f, l);
    write(l, 1000);
    write(l, ' ');
    write(l, -2147483648);
    writeline(f, l);
    -- the last line has no line end
    write(f, string'("42 7"));
    return name;
  end function;

  impure function read_mem(name : string) return mem_t is
    file f       : text open read_mode is name;
    variable l   : line;
    variable m   : mem_t := (others => 0);
    variable n   : natural := 0;
    variable v   : integer;
    variable ok  : boolean;
    variable lines : natural := 0;
  begin
    while not endfile(f) loop
      readline(f, l);
      lines := lines + 1;
      if l'length >= 2 and l(l'low to l'low + 1) = "--" then
        next;
      end if;
      loop
        read(l, v, ok);
        exit when not ok;
        m(n) := v;
        n := n + 1;
      end loop;
    end loop;
    report integer'image(lines) & " lines, " & integer'image(n) & " values";
    return m;
  end function;
end package body;

library ieee;
use ieee.std_logic_1164.all;
use work.prog_io.all;
use std.textio.all;

entity tb is
end entity;

architecture sim of tb is
  constant MEM : mem_t := read_mem(make_file("rom.txt"));
begin
  process
    file trace   : text;
    variable l   : line;
    variable sum : integer := 0;
    variable s   : string(1 to 5);
    variable n   : natural;
  begin
    for i in MEM'range loop
      if MEM(i) /= 0 then
        report "mem(" & integer'image(i) & ") = " & integer'image(MEM(i));
      end if;
    end loop;
    -- a run-time trace, read back after it is closed
    file_open(trace, "trace.txt", write_mode);
    for i in 0 to 5 loop
      write(l, i, right, 4);
      write(l, MEM(i) mod 256, right, 6);
      writeline(trace, l);
    end loop;
    file_close(trace);
    file_open(trace, "trace.txt", read_mode);
    n := 0;
    while not endfile(trace) loop
      readline(trace, l);
      report "trace |" & l.all & "| length " & integer'image(l'length);
      n := n + 1;
    end loop;
    file_close(trace);
    file_open(trace, "trace.txt", append_mode);
    write(l, string'("end"));
    writeline(trace, l);
    file_close(trace);
    file_open(trace, "trace.txt", read_mode);
    while not endfile(trace) loop
      readline(trace, l);
    end loop;
    report "last trace line " & l.all;
    std.env.finish;
  end process;
end architecture;
