-- A "show" library with one overloaded name for every kind of value a log line holds, each built on
-- to_string and its relatives (digits of reals, time units, hex and octal of bit and std_logic
-- vectors), joined by a variadic-style `cat` with defaulted arguments.
library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
use std.textio.all;

package show_pkg is
  type color_t is (red, green, blue);
  function show(v : integer) return string;
  function show(v : real; digits : natural := 2) return string;
  function show(v : time; unit : time := ns) return string;
  function show(v : boolean) return string;
  function show(v : character) return string;
  function show(v : bit_vector; radix : character := 'b') return string;
  function show(v : std_logic_vector; radix : character := 'b') return string;
  function show(v : std_ulogic) return string;
  function show(v : color_t) return string;
  function show(v : severity_level) return string;
  function show(v : integer_vector) return string;
  function cat(a : string; b, c, d, e : string := "") return string;
end package;

package body show_pkg is
  function show(v : integer) return string is
  begin
    return to_string(v);
  end function;

  function show(v : real; digits : natural := 2) return string is
  begin
    return to_string(v, digits);
  end function;

  function show(v : time; unit : time := ns) return string is
  begin
    return to_string(v, unit);
  end function;

  function show(v : boolean) return string is
  begin
    return to_string(v);
  end function;

  function show(v : character) return string is
  begin
    return "'" & to_string(v) & "'";
  end function;

  function show(v : bit_vector; radix : character := 'b') return string is
  begin
    case radix is
      when 'x' => return "x""" & to_hstring(v) & """";
      when 'o' => return "o""" & to_ostring(v) & """";
      when others => return """" & to_string(v) & """";
    end case;
  end function;

  function show(v : std_logic_vector; radix : character := 'b') return string is
  begin
    case radix is
      when 'x' => return "x""" & to_hstring(v) & """";
      when 'o' => return "o""" & to_ostring(v) & """";
      when others => return """" & to_string(v) & """";
    end case;
  end function;

  function show(v : std_ulogic) return string is
  begin
    return to_string(v);
  end function;

  function show(v : color_t) return string is
  begin
    return to_string(v);
  end function;

  function show(v : severity_level) return string is
  begin
    return to_string(v);
  end function;

  function show(v : integer_vector) return string is
    variable l : line;
  begin
    write(l, '(');
    for i in v'range loop
      if i /= v'left then
        write(l, string'(", "));
      end if;
      write(l, to_string(v(i)));
    end loop;
    write(l, ')');
    return l.all;
  end function;

  function cat(a : string; b, c, d, e : string := "") return string is
  begin
    if b = "" then
      return a;
    elsif c = "" then
      return a & " " & b;
    elsif d = "" then
      return a & " " & b & " " & c;
    elsif e = "" then
      return a & " " & b & " " & c & " " & d;
    end if;
    return a & " " & b & " " & c & " " & d & " " & e;
  end function;
end package body;

library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
use std.textio.all;
use work.show_pkg.all;

entity tb is
end entity;

architecture test of tb is
  procedure say(s : string) is
    variable l : line;
  begin
    write(l, s);
    writeline(output, l);
  end procedure;
begin
  process
    variable u : unsigned(9 downto 0) := "1011001110";
  begin
    say(cat("ints", show(0), show(-2147483647), show(integer'high), show(16#7F#)));
    say(cat("reals", show(3.14159), show(-0.005, 3), show(1.0e6, 0), show(2.5e-3, 5)));
    say(cat("times", show(1500 ps), show(1500 ps, ps), show(2 us, us), show(7 ns, ps)));
    say(cat("bools", show(true), show(false), show('x'), show(' ')));
    say(cat("bits", show(bit_vector'("1101")), show(bit_vector'("11010110"), 'x'), show(bit_vector'("1101"), 'o')));
    say(cat("slv", show(std_logic_vector(u)), show(std_logic_vector(u), 'x'), show(std_logic_vector(u), 'o')));
    say(cat("meta", show(std_logic_vector'("UX01ZWLH-")), show(std_logic_vector'("01ZX10ZZ"), 'x'), show(std_ulogic'('Z'))));
    say(cat("enums", show(green), show(color_t'high), show(warning), show(severity_level'low)));
    say(cat("vectors", show(integer_vector'(1, -2, 30)), show(integer_vector'(0 => 5)), show(integer_vector'(1 to 0 => 0))));
    say(cat("only"));
    say(cat("two", "args"));
    wait for 12 ns;
    say(cat("now", show(now), show(now, ps), to_string(now), show(12.0 * 0.25, 1)));
    wait;
  end process;
end architecture;
