-- library vu
-- string_ops: overloads with defaults, an operator alias, lines split into an access vector
use std.textio.all;

package string_ops is
  constant WHITESPACE : string := " " & HT & LF & CR;
  type line_vector is array (natural range <>) of line;
  type lines_t is access line_vector;
  function strip (s : string; chars : string := WHITESPACE) return string;
  function rstrip (s : string; chars : string := WHITESPACE) return string;
  function lstrip (s : string; chars : string := WHITESPACE) return string;
  function count (s : string; substring : string; start : natural := 0; stop : natural := 0) return natural;
  function count (s : string; char : character; start : natural := 0; stop : natural := 0) return natural;
  function find (s : string; substring : string; start : natural := 0; stop : natural := 0) return natural;
  function find (s : string; char : character; start : natural := 0; stop : natural := 0) return natural;
  function replace (s : string; old_segment : string; new_segment : string; max_count : natural := natural'high) return string;
  function replace (s : string; old_char : character; new_char : character; max_count : natural := natural'high) return string;
  function upper (s : string) return string;
  function lower (s : string) return string;
  function title (s : string) return string;
  function starts_with (s : string; prefix : string) return boolean;
  function ends_with (s : string; suffix : string) return boolean;
  impure function split (s : string; sep : string; max_split : integer := -1) return lines_t;
  function to_integer_string (value : integer) return string;
  function to_nibble_string (value : bit_vector) return string;
  function image (value : integer) return string;
  function image (value : boolean) return string;
  function image (value : real) return string;
  function image (value : time) return string;
  function image (value : character) return string;
  function image (value : string) return string;
  function image (value : bit_vector) return string;
  function "*" (s : string; n : natural) return string;
  function "*" (c : character; n : natural) return string;
  alias repeat is "*" [string, natural return string];
end package string_ops;

package body string_ops is
  function in_set (c : character; chars : string) return boolean is
  begin
    for i in chars'range loop
      if chars(i) = c then return true; end if;
    end loop;
    return false;
  end function;

  function rstrip (s : string; chars : string := WHITESPACE) return string is
  begin
    for i in s'reverse_range loop
      if not in_set(s(i), chars) then
        return s(s'left to i);
      end if;
    end loop;
    return "";
  end function;

  function lstrip (s : string; chars : string := WHITESPACE) return string is
  begin
    for i in s'range loop
      if not in_set(s(i), chars) then
        return s(i to s'right);
      end if;
    end loop;
    return "";
  end function;

  function strip (s : string; chars : string := WHITESPACE) return string is
  begin
    return lstrip(rstrip(s, chars), chars);
  end function;

  impure function offset_stop (s : string; stop : natural) return natural is
  begin
    if stop = 0 then return s'right; end if;
    return stop;
  end function;

  function count (s : string; substring : string; start : natural := 0; stop : natural := 0) return natural is
    alias as_s : string(1 to s'length) is s;
    variable first : natural := start;
    variable last : natural := stop;
    variable n : natural := 0;
    variable i : natural;
  begin
    if first = 0 then first := 1; end if;
    if last = 0 then last := s'length; end if;
    if substring'length = 0 then
      return last - first + 2;
    end if;
    i := first;
    while i + substring'length - 1 <= last loop
      if as_s(i to i + substring'length - 1) = substring then
        n := n + 1;
        i := i + substring'length;
      else
        i := i + 1;
      end if;
    end loop;
    return n;
  end function;

  function count (s : string; char : character; start : natural := 0; stop : natural := 0) return natural is
  begin
    return count(s, (1 => char), start, stop);
  end function;

  function find (s : string; substring : string; start : natural := 0; stop : natural := 0) return natural is
    alias as_s : string(1 to s'length) is s;
    variable first : natural := start;
    variable last : natural := stop;
  begin
    if first = 0 then first := 1; end if;
    if last = 0 then last := s'length; end if;
    for i in first to last - substring'length + 1 loop
      if as_s(i to i + substring'length - 1) = substring then
        return i;
      end if;
    end loop;
    return 0;
  end function;

  function find (s : string; char : character; start : natural := 0; stop : natural := 0) return natural is
  begin
    return find(s, string'(1 => char), start, stop);
  end function;

  function replace (s : string; old_segment : string; new_segment : string; max_count : natural := natural'high) return string is
    alias as_s : string(1 to s'length) is s;
    variable at : natural;
  begin
    if max_count = 0 or old_segment'length = 0 then
      return s;
    end if;
    at := find(as_s, old_segment);
    if at = 0 then
      return s;
    end if;
    return as_s(1 to at - 1) & new_segment &
           replace(as_s(at + old_segment'length to as_s'right), old_segment, new_segment, max_count - 1);
  end function;

  function replace (s : string; old_char : character; new_char : character; max_count : natural := natural'high) return string is
  begin
    return replace(s, (1 => old_char), (1 => new_char), max_count);
  end function;

  function upper (s : string) return string is
    variable r : string(s'range);
  begin
    for i in s'range loop
      if s(i) >= 'a' and s(i) <= 'z' then
        r(i) := character'val(character'pos(s(i)) - 32);
      else
        r(i) := s(i);
      end if;
    end loop;
    return r;
  end function;

  function lower (s : string) return string is
    variable r : string(s'range);
  begin
    for i in s'range loop
      case s(i) is
        when 'A' to 'Z' => r(i) := character'val(character'pos(s(i)) + 32);
        when others => r(i) := s(i);
      end case;
    end loop;
    return r;
  end function;

  function title (s : string) return string is
    variable r : string(s'range) := lower(s);
  begin
    if r'length > 0 then
      r(r'left to r'left) := upper(r(r'left to r'left));
    end if;
    return r;
  end function;

  function starts_with (s : string; prefix : string) return boolean is
  begin
    return s'length >= prefix'length and s(s'left to s'left + prefix'length - 1) = prefix;
  end function;

  function ends_with (s : string; suffix : string) return boolean is
  begin
    return s'length >= suffix'length and s(s'right - suffix'length + 1 to s'right) = suffix;
  end function;

  impure function split (s : string; sep : string; max_split : integer := -1) return lines_t is
    alias as_s : string(1 to s'length) is s;
    constant num_parts : natural := count(s, sep) + 1;
    variable result : lines_t := new line_vector(0 to num_parts - 1);
    variable previous, at, n : natural := 0;
  begin
    previous := 1;
    n := 0;
    loop
      at := find(as_s, sep, previous);
      exit when at = 0 or (max_split >= 0 and n = max_split);
      result(n) := new string'(as_s(previous to at - 1));
      n := n + 1;
      previous := at + sep'length;
    end loop;
    result(n) := new string'(as_s(previous to as_s'right));
    return result;
  end function;

  function to_integer_string (value : integer) return string is
  begin
    return integer'image(value);
  end function;

  function to_nibble_string (value : bit_vector) return string is
  begin
    return to_hstring(value);
  end function;

  function image (value : integer) return string is begin return integer'image(value); end function;
  function image (value : boolean) return string is begin return boolean'image(value); end function;
  function image (value : real) return string is begin return real'image(value); end function;
  function image (value : time) return string is begin return to_string(value, ns); end function;
  function image (value : character) return string is begin return (1 => value); end function;
  function image (value : string) return string is begin return '"' & value & '"'; end function;
  function image (value : bit_vector) return string is begin return '"' & to_string(value) & '"'; end function;

  function "*" (s : string; n : natural) return string is
  begin
    if n = 0 then return ""; end if;
    return s & (s * (n - 1));
  end function;

  function "*" (c : character; n : natural) return string is
  begin
    return (1 to n => c);
  end function;
end package body string_ops;
