-- A string utilities library in the style of open-source helper packages: case conversion, trimming,
-- find and replace, splitting into an access-typed list of lines, and integer, hexadecimal and boolean
-- parsing through 'value with a status result.
library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
use std.textio.all;

package str_pkg is
  type line_vector is array (natural range <>) of line;
  type line_vector_ptr is access line_vector;
  type parse_status_t is (ok, empty, bad_digit, overflow);
  type int_result_t is record
    value : integer;
    status : parse_status_t;
  end record;

  function to_lower (s : string) return string;
  function to_upper (s : string) return string;
  function to_lower (c : character) return character;
  function to_upper (c : character) return character;
  function is_space (c : character) return boolean;
  function trim (s : string) return string;
  function starts_with (s, prefix : string) return boolean;
  function ends_with (s, suffix : string) return boolean;
  function find (s, pattern : string; start : natural := 0) return natural;
  function count (s, pattern : string) return natural;
  function replace (s, pattern, replacement : string) return string;
  function repeat (s : string; times : natural) return string;
  function pad (s : string; width : natural; fill : character := ' ') return string;
  function reverse (s : string) return string;

  impure function split (s : string; separator : character := ',') return line_vector_ptr;
  procedure free (list : inout line_vector_ptr);
  procedure join (variable list : in line_vector; separator : string; variable result : inout line);

  function parse_int (s : string) return int_result_t;
  function parse_hex (s : string) return int_result_t;
  function to_int (s : string) return integer;
  function to_int (s : string; fallback : integer) return integer;
  function to_slv (s : string; width : positive) return std_logic_vector;
  function to_bool (s : string) return boolean;

  alias lower is to_lower [string return string];
  alias upper is to_upper [string return string];
end package;

package body str_pkg is
  function to_lower (c : character) return character is
  begin
    if c >= 'A' and c <= 'Z' then
      return character'val(character'pos(c) + 32);
    end if;
    return c;
  end function;

  function to_upper (c : character) return character is
  begin
    if c >= 'a' and c <= 'z' then
      return character'val(character'pos(c) - 32);
    end if;
    return c;
  end function;

  function to_lower (s : string) return string is
    variable result : string(s'range);
  begin
    for i in s'range loop
      result(i) := to_lower(s(i));
    end loop;
    return result;
  end function;

  function to_upper (s : string) return string is
    variable result : string(1 to s'length) := s;
  begin
    for i in result'range loop
      result(i) := to_upper(result(i));
    end loop;
    return result;
  end function;

  function is_space (c : character) return boolean is
  begin
    return c = ' ' or c = HT or c = CR or c = LF or c = character'val(160);
  end function;

  function trim (s : string) return string is
    variable first : integer := s'left;
    variable last : integer := s'right;
  begin
    while first <= s'right and is_space(s(first)) loop
      first := first + 1;
    end loop;
    while last >= first and is_space(s(last)) loop
      last := last - 1;
    end loop;
    return s(first to last);
  end function;

  function starts_with (s, prefix : string) return boolean is
  begin
    return s'length >= prefix'length and s(s'left to s'left + prefix'length - 1) = prefix;
  end function;

  function ends_with (s, suffix : string) return boolean is
  begin
    return s'length >= suffix'length and s(s'right - suffix'length + 1 to s'right) = suffix;
  end function;

  -- The 1-based position of the first match at or after start, 0 when there is none.
  function find (s, pattern : string; start : natural := 0) return natural is
    alias str : string(1 to s'length) is s;
    constant from : positive := maximum(start, 1);
  begin
    if pattern'length = 0 then
      return from;
    end if;
    for i in from to str'length - pattern'length + 1 loop
      if str(i to i + pattern'length - 1) = pattern then
        return i;
      end if;
    end loop;
    return 0;
  end function;

  function count (s, pattern : string) return natural is
    variable n : natural := 0;
    variable at : natural := find(s, pattern);
  begin
    if pattern'length = 0 then
      return 0;
    end if;
    while at /= 0 loop
      n := n + 1;
      at := find(s, pattern, at + pattern'length);
    end loop;
    return n;
  end function;

  function replace (s, pattern, replacement : string) return string is
    alias str : string(1 to s'length) is s;
    constant at : natural := find(str, pattern);
  begin
    if pattern'length = 0 or at = 0 then
      return str;
    end if;
    return str(1 to at - 1) & replacement
           & replace(str(at + pattern'length to str'length), pattern, replacement);
  end function;

  function repeat (s : string; times : natural) return string is
  begin
    if times = 0 then
      return "";
    end if;
    return s & repeat(s, times - 1);
  end function;

  function pad (s : string; width : natural; fill : character := ' ') return string is
    variable result : string(1 to maximum(width, s'length)) := (others => fill);
  begin
    result(1 to s'length) := s;
    return result;
  end function;

  function reverse (s : string) return string is
    variable result : string(1 to s'length);
    variable j : positive := result'right;
  begin
    for i in s'range loop
      result(j) := s(i);
      j := j - 1 when j > 1;
    end loop;
    return result;
  end function;

  impure function split (s : string; separator : character := ',') return line_vector_ptr is
    variable parts : natural := 1;
    variable result : line_vector_ptr;
    variable first : integer := s'left;
    variable index : natural := 0;
  begin
    for i in s'range loop
      if s(i) = separator then
        parts := parts + 1;
      end if;
    end loop;
    result := new line_vector(0 to parts - 1);
    for i in s'range loop
      if s(i) = separator then
        result(index) := new string'(s(first to i - 1));
        index := index + 1;
        first := i + 1;
      end if;
    end loop;
    result(index) := new string'(s(first to s'right));
    return result;
  end function;

  procedure free (list : inout line_vector_ptr) is
  begin
    if list = null then
      return;
    end if;
    for i in list'range loop
      deallocate(list(i));
    end loop;
    deallocate(list);
  end procedure;

  procedure join (variable list : in line_vector; separator : string; variable result : inout line) is
  begin
    for i in list'range loop
      if i /= list'left then
        write(result, separator);
      end if;
      write(result, list(i).all);
    end loop;
  end procedure;

  function parse_int (s : string) return int_result_t is
    constant t : string := trim(s);
    variable result : int_result_t := (0, ok);
    variable first : positive := 1;
    variable negative : boolean := false;
    alias digits : string(1 to t'length) is t;
  begin
    if digits'length = 0 then
      return (0, empty);
    end if;
    if digits(1) = '-' or digits(1) = '+' then
      negative := digits(1) = '-';
      first := 2;
    end if;
    if first > digits'length then
      return (0, empty);
    end if;
    for i in first to digits'length loop
      if digits(i) < '0' or digits(i) > '9' then
        return (value => 0, status => bad_digit);
      end if;
    end loop;
    if digits'length - first + 1 > 9 then
      return (0, overflow);
    end if;
    result.value := integer'value(digits(first to digits'length));
    if negative then
      result.value := -result.value;
    end if;
    return result;
  end function;

  function parse_hex (s : string) return int_result_t is
    constant t : string := to_lower(trim(s));
    variable value : natural := 0;
    variable digit : natural;
    variable first : positive := 1;
  begin
    if starts_with(t, "0x") then
      first := 3;
    end if;
    if t'length < first then
      return (0, empty);
    end if;
    if t'length - first + 1 > 7 then
      return (0, overflow);
    end if;
    for i in t'left + first - 1 to t'right loop
      case t(i) is
        when '0' to '9' => digit := character'pos(t(i)) - character'pos('0');
        when 'a' to 'f' => digit := character'pos(t(i)) - character'pos('a') + 10;
        when '_' => next;
        when others => return (0, bad_digit);
      end case;
      value := value * 16 + digit;
    end loop;
    return (value, ok);
  end function;

  function to_int (s : string) return integer is
    constant r : int_result_t := parse_int(s);
  begin
    assert r.status = ok
      report "to_int: cannot parse """ & s & """: " & parse_status_t'image(r.status) severity error;
    return r.value;
  end function;

  function to_int (s : string; fallback : integer) return integer is
    constant r : int_result_t := parse_int(s);
  begin
    if r.status = ok then
      return r.value;
    end if;
    return fallback;
  end function;

  function to_slv (s : string; width : positive) return std_logic_vector is
    constant r : int_result_t := parse_hex(s);
  begin
    return std_logic_vector(to_unsigned(r.value, width));
  end function;

  function to_bool (s : string) return boolean is
  begin
    return boolean'value(trim(s));
  end function;
end package body;

library ieee;
use ieee.std_logic_1164.all;
use std.textio.all;
use work.str_pkg.all;

entity tb is
end entity;

architecture test of tb is
  procedure show (tag : string; value : string) is
    variable l : line;
  begin
    write(l, tag & ": [" & value & "]");
    writeline(output, l);
  end procedure;

  procedure show (tag : string; value : integer) is
  begin
    show(tag, integer'image(value));
  end procedure;

  procedure show (tag : string; value : boolean) is
  begin
    show(tag, boolean'image(value));
  end procedure;
begin
  process
    variable parts : line_vector_ptr;
    variable r : int_result_t;
    variable l : line;
    constant csv : string := " alpha, Beta ,gamma,,DELTA ";
    constant slice : string(10 downto 1) := "0123456789";
  begin
    show("lower", lower("Hello World 42"));
    show("upper", upper(string'("Mixed_Case")));
    show("char", to_upper('q') & to_lower('Q') & to_upper('%'));
    show("trim", trim("   padded text" & HT & "  "));
    show("trim blank", trim("     "));
    show("starts", starts_with("prefix-body", "prefix"));
    show("ends", ends_with("prefix-body", "body") and not ends_with("ab", "abc"));
    show("find", find("abcabcabc", "ca"));
    show("find from", find("abcabcabc", "ca", 4));
    show("find none", find("abcabcabc", "x"));
    show("count", count("a-b-c--d", "-"));
    show("replace", replace("the cat sat on the mat", "at", "og"));
    show("replace slice", replace(slice(7 downto 3), "45", "<>"));
    show("repeat", repeat("ab", 3) & repeat("x", 0));
    show("pad", pad("id", 6, '.') & pad("toolong", 3));
    show("reverse", reverse("stressed"));
    parts := split(csv);
    show("parts", parts'length);
    for i in parts'range loop
      show("part " & integer'image(i), trim(parts(i).all));
    end loop;
    join(parts.all, "|", l);
    show("join", l.all);
    deallocate(l);
    join(parts(2 to 4), separator => "+", result => l);
    show("join tail", l.all);
    deallocate(l);
    free(parts);
    show("freed", parts = null);
    parts := split("single", separator => ';');
    show("single", parts(0).all & " of " & integer'image(parts'length));
    free(parts);
    for i in 1 to 7 loop
      case i is
        when 1 => r := parse_int(" 1234 ");
        when 2 => r := parse_int("-56");
        when 3 => r := parse_int("12a");
        when 4 => r := parse_int("");
        when 5 => r := parse_int("9999999999");
        when 6 => r := parse_hex("0xBeEf");
        when others => r := parse_hex("DEAD_BE");
      end case;
      show("parse " & integer'image(i), integer'image(r.value) & " " & parse_status_t'image(r.status));
    end loop;
    show("to_int", to_int("+77") + to_int("bad", fallback => -1));
    show("to_slv", to_hstring(to_slv("a5", 12)));
    show("to_bool", to_bool(" TRUE ") and not to_bool("false"));
    show("value", integer'value("  -42") + natural'value("1_000"));
    show("real", real'image(real'value("2.5")));
    write(l, string'("fields:"));
    write(l, 42, right, 6);
    write(l, string'("|"));
    write(l, string'("left"), left, 8);
    write(l, string'("|"));
    hwrite(l, std_logic_vector'(x"3C"));
    writeline(output, l);
    r := parse_int("17x");
    show("bad to_int", to_int("17x"));
    wait;
  end process;
end architecture;
