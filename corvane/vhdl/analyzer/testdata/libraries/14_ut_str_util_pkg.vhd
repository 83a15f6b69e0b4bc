-- library ut
-- string and formatting utilities
library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
use std.textio.all;

package str_util_pkg is
  subtype char_t is character;
  type char_set_t is array (character) of boolean;
  constant WHITESPACE : char_set_t := (' ' | HT | LF | CR | VT | FF => true, others => false);

  function to_upper(c : character) return character;
  function to_upper(s : string) return string;
  function to_lower(c : character) return character;
  function to_lower(s : string) return string;
  function strip(s : string; chars : string := " ") return string;
  function lstrip(s : string; chars : string := " ") return string;
  function rstrip(s : string; chars : string := " ") return string;
  function starts_with(s, prefix : string) return boolean;
  function ends_with(s, suffix : string) return boolean;
  function find(s : string; c : character; start : natural := 0) return integer;
  function find(s : string; sub : string; start : natural := 0) return integer;
  function replace(s : string; old_c, new_c : character) return string;
  function count(s : string; c : character) return natural;
  function pad_left(s : string; width : natural; fill : character := ' ') return string;
  function pad_right(s : string; width : natural; fill : character := ' ') return string;

  function hex_image(v : std_ulogic_vector) return string;
  function hex_image(v : unsigned) return string;
  function bin_image(v : std_ulogic_vector) return string;
  function int_image(i : integer; width : natural := 0) return string;
  function bool_image(b : boolean) return string;
  function parse_int(s : string) return integer;
  function parse_hex(s : string) return std_ulogic_vector;

  procedure write_hex(l : inout line; v : std_ulogic_vector);
  procedure append(l : inout line; s : string);
  procedure append(l : inout line; c : character);
  procedure append(l : inout line; i : integer);
  procedure append(l : inout line; t : time);
  procedure append(l : inout line; b : boolean);
  procedure take(l : inout line; s : out string; len : out natural);

  -- aliases of every kind
  alias upper is to_upper[string return string];
  alias upper_c is to_upper[character return character];
  alias lower is to_lower[string return string];
  alias str_t is string;
  alias int_img is int_image[integer, natural return string];
  alias line_t is std.textio.line;
  alias text_write is std.textio.write[line, string, side, width];
  alias nul_char is NUL [return character];
  alias ws is WHITESPACE;
  alias ws_space : boolean is WHITESPACE(' ');

  attribute doc : string;
  attribute doc of to_upper [string return string] : function is "upper case of a string";
  attribute doc of str_util_pkg : package is "string helpers";
  attribute doc of char_t : subtype is "a character";
  attribute doc of WHITESPACE : constant is "characters treated as blanks";
end package;

package body str_util_pkg is
  function to_upper(c : character) return character is
  begin
    if c >= 'a' and c <= 'z' then
      return character'val(character'pos(c) - character'pos('a') + character'pos('A'));
    end if;
    return c;
  end function;

  function to_upper(s : string) return string is
    variable r : string(1 to s'length) := s;
  begin
    for i in r'range loop
      r(i) := to_upper(r(i));
    end loop;
    return r;
  end function;

  function to_lower(c : character) return character is
  begin
    case c is
      when 'A' to 'Z' => return character'val(character'pos(c) + 32);
      when others => return c;
    end case;
  end function;

  function to_lower(s : string) return string is
    variable r : string(s'range);
  begin
    for i in s'range loop
      r(i) := to_lower(s(i));
    end loop;
    return r;
  end function;

  function in_set(c : character; chars : string) return boolean is
  begin
    for i in chars'range loop
      if chars(i) = c then
        return true;
      end if;
    end loop;
    return false;
  end function;

  function lstrip(s : string; chars : string := " ") return string is
  begin
    for i in s'range loop
      if not in_set(s(i), chars) then
        return s(i to s'high);
      end if;
    end loop;
    return "";
  end function;

  function rstrip(s : string; chars : string := " ") return string is
  begin
    for i in s'reverse_range loop
      if not in_set(s(i), chars) then
        return s(s'low to i);
      end if;
    end loop;
    return "";
  end function;

  function strip(s : string; chars : string := " ") return string is
  begin
    return lstrip(rstrip(s, chars), chars);
  end function;

  function starts_with(s, prefix : string) return boolean is
    constant n : string(1 to s'length) := s;
  begin
    if prefix'length > s'length then
      return false;
    end if;
    return n(1 to prefix'length) = prefix;
  end function;

  function ends_with(s, suffix : string) return boolean is
    constant n : string(1 to s'length) := s;
  begin
    if suffix'length > s'length then
      return false;
    end if;
    return n(n'length - suffix'length + 1 to n'length) = suffix;
  end function;

  function find(s : string; c : character; start : natural := 0) return integer is
    constant first : integer := maximum(s'low, start);
  begin
    for i in first to s'high loop
      if s(i) = c then
        return i;
      end if;
    end loop;
    return -1;
  end function;

  function find(s : string; sub : string; start : natural := 0) return integer is
  begin
    if sub'length = 0 then
      return s'low;
    end if;
    for i in maximum(s'low, start) to s'high - sub'length + 1 loop
      if s(i to i + sub'length - 1) = sub then
        return i;
      end if;
    end loop;
    return -1;
  end function;

  function replace(s : string; old_c, new_c : character) return string is
    variable r : s'subtype := s;
  begin
    for i in r'range loop
      if r(i) = old_c then
        r(i) := new_c;
      end if;
    end loop;
    return r;
  end function;

  function count(s : string; c : character) return natural is
    variable n : natural := 0;
  begin
    for i in s'range loop
      if s(i) = c then
        n := n + 1;
      end if;
    end loop;
    return n;
  end function;

  function pad_left(s : string; width : natural; fill : character := ' ') return string is
  begin
    if s'length >= width then
      return s;
    end if;
    return (1 to width - s'length => fill) & s;
  end function;

  function pad_right(s : string; width : natural; fill : character := ' ') return string is
  begin
    if s'length >= width then
      return s;
    end if;
    return s & (1 to width - s'length => fill);
  end function;

  function hex_image(v : std_ulogic_vector) return string is
    variable l : line;
  begin
    hwrite(l, v);
    return l.all;
  end function;

  function hex_image(v : unsigned) return string is
  begin
    return to_hstring(v);
  end function;

  function bin_image(v : std_ulogic_vector) return string is
  begin
    return to_string(v);
  end function;

  function int_image(i : integer; width : natural := 0) return string is
  begin
    return pad_left(integer'image(i), width);
  end function;

  function bool_image(b : boolean) return string is
  begin
    return boolean'image(b);
  end function;

  function parse_int(s : string) return integer is
  begin
    return integer'value(s);
  end function;

  function parse_hex(s : string) return std_ulogic_vector is
    variable r : std_ulogic_vector(4 * s'length - 1 downto 0);
    variable l : line := new string'(s);
    variable ok : boolean;
  begin
    hread(l, r, ok);
    deallocate(l);
    return r;
  end function;

  procedure write_hex(l : inout line; v : std_ulogic_vector) is
  begin
    write(l, string'("0x"));
    hwrite(l, v);
  end procedure;

  procedure append(l : inout line; s : string) is
  begin
    write(l, s);
  end procedure;

  procedure append(l : inout line; c : character) is
  begin
    write(l, c);
  end procedure;

  procedure append(l : inout line; i : integer) is
  begin
    write(l, i);
  end procedure;

  procedure append(l : inout line; t : time) is
  begin
    write(l, t, right, 0, ns);
  end procedure;

  procedure append(l : inout line; b : boolean) is
  begin
    write(l, b);
  end procedure;

  procedure take(l : inout line; s : out string; len : out natural) is
  begin
    sread(l, s, len);
  end procedure;
end package body;
