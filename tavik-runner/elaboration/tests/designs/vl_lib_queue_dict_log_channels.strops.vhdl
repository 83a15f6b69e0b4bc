use std.textio.all;

package string_ops is
  type lines_t is array (natural range <>) of line;
  type lines_access is access lines_t;

  function lower(s : string) return string;
  function upper(s : string) return string;
  function strip(s : string; chars : string := " ") return string;
  function find(s, sub : string; start : natural := 0) return integer;
  function count(s, sub : string) return natural;
  function replace(s, old, new_s : string) return string;
  function starts_with(s, prefix : string) return boolean;
  function ends_with(s, suffix : string) return boolean;
  impure function split(s, sep : string; max_split : integer := -1) return lines_access;
  function to_string(value : integer; base : positive; width : natural := 0) return string;
  function ljust(s : string; width : natural; fill : character := ' ') return string;
  function rjust(s : string; width : natural; fill : character := ' ') return string;
  function center(s : string; width : natural; fill : character := ' ') return string;
end package;

package body string_ops is
  function lower(s : string) return string is
    variable r : string(1 to s'length) := s;
  begin
    for i in r'range loop
      if r(i) >= 'A' and r(i) <= 'Z' then
        r(i) := character'val(character'pos(r(i)) + 32);
      end if;
    end loop;
    return r;
  end function;

  function upper(s : string) return string is
    variable r : string(1 to s'length) := s;
  begin
    for i in r'range loop
      if r(i) >= 'a' and r(i) <= 'z' then
        r(i) := character'val(character'pos(r(i)) - 32);
      end if;
    end loop;
    return r;
  end function;

  function is_in(c : character; chars : string) return boolean is
  begin
    for i in chars'range loop
      if chars(i) = c then
        return true;
      end if;
    end loop;
    return false;
  end function;

  function strip(s : string; chars : string := " ") return string is
    variable first : integer := s'left;
    variable last : integer := s'right;
  begin
    while first <= last and is_in(s(first), chars) loop
      first := first + 1;
    end loop;
    while last >= first and is_in(s(last), chars) loop
      last := last - 1;
    end loop;
    return s(first to last);
  end function;

  -- Offset (0-based) of the first occurrence of sub at or after start, or -1.
  function find(s, sub : string; start : natural := 0) return integer is
    alias a : string(1 to s'length) is s;
  begin
    if sub'length = 0 then
      return start;
    end if;
    for i in start + 1 to a'length - sub'length + 1 loop
      if a(i to i + sub'length - 1) = sub then
        return i - 1;
      end if;
    end loop;
    return -1;
  end function;

  function count(s, sub : string) return natural is
    variable n : natural := 0;
    variable at : integer := find(s, sub);
  begin
    while at >= 0 loop
      n := n + 1;
      at := find(s, sub, at + sub'length);
    end loop;
    return n;
  end function;

  function replace(s, old, new_s : string) return string is
    constant at : integer := find(s, old);
    alias a : string(1 to s'length) is s;
  begin
    if at < 0 or old'length = 0 then
      return a;
    end if;
    return a(1 to at) & new_s & replace(a(at + old'length + 1 to a'length), old, new_s);
  end function;

  function starts_with(s, prefix : string) return boolean is
  begin
    return s'length >= prefix'length and s(s'left to s'left + prefix'length - 1) = prefix;
  end function;

  function ends_with(s, suffix : string) return boolean is
  begin
    return s'length >= suffix'length and s(s'right - suffix'length + 1 to s'right) = suffix;
  end function;

  impure function split(s, sep : string; max_split : integer := -1) return lines_access is
    constant n : natural := count(s, sep);
    variable parts : natural := n + 1;
    variable r : lines_access;
    variable from : natural := 0;
    variable at : integer;
    alias a : string(1 to s'length) is s;
  begin
    if max_split >= 0 and max_split < n then
      parts := max_split + 1;
    end if;
    r := new lines_t(0 to parts - 1);
    for i in 0 to parts - 2 loop
      at := find(a, sep, from);
      r(i) := new string(1 to at - from);
      r(i).all := a(from + 1 to at);
      from := at + sep'length;
    end loop;
    r(parts - 1) := new string(1 to a'length - from);
    r(parts - 1).all := a(from + 1 to a'length);
    return r;
  end function;

  function to_string(value : integer; base : positive; width : natural := 0) return string is
    constant digits : string(1 to 36) := "0123456789abcdefghijklmnopqrstuvwxyz";
    variable r : string(1 to 40);
    variable p : natural := r'right + 1;
    variable v : integer := abs (value);
  begin
    loop
      p := p - 1;
      r(p) := digits(v mod base + 1);
      v := v / base;
      exit when v = 0;
    end loop;
    while r'right + 1 - p < width loop
      p := p - 1;
      r(p) := '0';
    end loop;
    if value < 0 then
      return "-" & r(p to r'right);
    end if;
    return r(p to r'right);
  end function;

  function ljust(s : string; width : natural; fill : character := ' ') return string is
  begin
    if s'length >= width then
      return s;
    end if;
    return s & (1 to width - s'length => fill);
  end function;

  function rjust(s : string; width : natural; fill : character := ' ') return string is
  begin
    if s'length >= width then
      return s;
    end if;
    return (1 to width - s'length => fill) & s;
  end function;

  function center(s : string; width : natural; fill : character := ' ') return string is
    constant pad : integer := width - s'length;
  begin
    if pad <= 0 then
      return s;
    end if;
    return (1 to pad / 2 => fill) & s & (1 to pad - pad / 2 => fill);
  end function;
end package body;
