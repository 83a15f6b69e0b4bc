library ieee;
use ieee.std_logic_1164.all;
use std.textio.all;

package log_pkg is
  procedure log(msg : string);
  procedure log_summary(name : string; value : natural; total : natural);
  function percent(part, whole : natural) return string;
end package;

package body log_pkg is
  procedure log(msg : string) is
    variable l : line;
  begin
    write(l, string'("[") & time'image(now) & "] " & msg);
    writeline(output, l);
  end procedure;

  function percent(part, whole : natural) return string is
    variable tenths : natural;
  begin
    if whole = 0 then
      return "n/a";
    end if;
    tenths := (part * 1000 + whole / 2) / whole;
    return integer'image(tenths / 10) & "." & integer'image(tenths mod 10) & "%";
  end function;

  procedure log_summary(name : string; value : natural; total : natural) is
    variable l : line;
  begin
    write(l, name, left, 10);
    write(l, value, right, 6);
    write(l, string'("  "));
    write(l, percent(value, total), right, 6);
    writeline(output, l);
  end procedure;
end package body;
