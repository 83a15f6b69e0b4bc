-- String utilities in the style of a testbench helper package: justification, padding, hex and
-- binary images of integers, parsing with 'value, real formatting with to_string and a format
-- string, time images in chosen units, case conversion and splitting on a separator.
library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;

package str_pkg is
  type side_t is (left, right, center);
  function justify(s : string; width : natural; side : side_t := right; pad : character := ' ') return string;
  function to_upper(s : string) return string;
  function hex(n : natural; digits : positive := 4) return string;
  function bin(n : natural; digits : positive := 8) return string;
  function field(s : string; index : positive; sep : character := ',') return string;
  function count_of(s : string; c : character) return natural;
  function strip(s : string) return string;
end package;

package body str_pkg is
  function justify(s : string; width : natural; side : side_t := right; pad : character := ' ') return string is
    function fill_of return natural is
    begin
      if width > s'length then
        return width - s'length;
      end if;
      return 0;
    end function;
    constant fill : natural := fill_of;
    constant padding : string(1 to fill) := (others => pad);
  begin
    case side is
      when left => return s & padding;
      when right => return padding & s;
      when center => return padding(1 to fill / 2) & s & padding(1 to fill - fill / 2);
    end case;
  end function;

  function to_upper(s : string) return string is
    variable r : string(1 to s'length) := s;
  begin
    for i in r'range loop
      if r(i) >= 'a' and r(i) <= 'z' then
        r(i) := character'val(character'pos(r(i)) - 32);
      end if;
    end loop;
    return r;
  end function;

  function hex(n : natural; digits : positive := 4) return string is
  begin
    return to_hstring(to_unsigned(n, 4 * digits));
  end function;

  function bin(n : natural; digits : positive := 8) return string is
  begin
    return to_string(to_unsigned(n, digits));
  end function;

  function field(s : string; index : positive; sep : character := ',') return string is
    variable n : positive := 1;
    variable first : integer := s'low;
  begin
    for i in s'range loop
      if s(i) = sep then
        if n = index then
          return s(first to i - 1);
        end if;
        n := n + 1;
        first := i + 1;
      end if;
    end loop;
    if n = index then
      return s(first to s'high);
    end if;
    return "";
  end function;

  function count_of(s : string; c : character) return natural is
    variable n : natural := 0;
  begin
    for i in s'range loop
      if s(i) = c then
        n := n + 1;
      end if;
    end loop;
    return n;
  end function;

  function strip(s : string) return string is
    variable first : integer := s'low;
    variable last : integer := s'high;
  begin
    while first <= last and s(first) = ' ' loop
      first := first + 1;
    end loop;
    while last >= first and s(last) = ' ' loop
      last := last - 1;
    end loop;
    return s(first to last);
  end function;
end package body;

library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
use work.str_pkg.all;

entity tb is
end entity;

architecture test of tb is
begin
  process
    constant csv : string := "alpha, 42 ,3.5,,  -17";
    variable n : integer;
    variable r : real;
    variable t : time;
  begin
    report "[" & justify("abc", 8) & "] [" & justify("abc", 8, left, '.') & "] [" & justify("abc", 8, center, '*') & "]";
    report "[" & justify("too long", 3) & "] " & to_upper("Hello, World 42!");
    report "hex " & hex(48879) & " " & hex(10, 2) & " bin " & bin(5) & " " & bin(255, 10);
    report "fields: " & field(csv, 1) & "|" & strip(field(csv, 2)) & "|" & field(csv, 3) & "|" & field(csv, 4)
      & "|" & strip(field(csv, 5)) & "|" & field(csv, 9) & "| commas " & integer'image(count_of(csv, ','));
    n := integer'value(strip(field(csv, 2))) + integer'value(strip(field(csv, 5)));
    r := real'value(field(csv, 3)) * 2.0;
    report "sum " & integer'image(n) & " real " & to_string(r, 3) & " " & to_string(r, "%8.3f") & " " & to_string(1.0 / 3.0, "%.4e");
    t := 1234567 ps;
    report "time " & to_string(t) & " " & to_string(t, ns) & " " & to_string(t, us) & " " & time'image(t);
    t := time'value("15 ns") + time'value("250 ps");
    report "parsed " & time'image(t) & " in ps " & integer'image(t / 1 ps);
    report "enum " & side_t'image(side_t'value("center")) & " " & integer'image(side_t'pos(right))
      & " " & side_t'image(side_t'rightof(left)) & " " & character'image(character'val(65));
    report "bool " & to_string(true) & " bit " & to_string(bit'('1')) & " sl " & to_string(std_logic'('Z'))
      & " slv " & to_string(std_logic_vector'("01XZ")) & " int " & to_string(-7);
    report "compare " & boolean'image(string'("abc") < "abd") & boolean'image(string'("ab") < "abc")
      & boolean'image(string'("b") > "abc");
    wait;
  end process;
end architecture;
