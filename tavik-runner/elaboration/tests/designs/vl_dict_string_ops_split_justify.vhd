-- A dictionary from strings to strings with hashed buckets, and string operations.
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

use std.textio.all;

package dict_pkg is
  type dict_t is protected
    procedure set(key, value : string);
    impure function get(key : string) return string;
    impure function has_key(key : string) return boolean;
    procedure remove(key : string);
    impure function size return natural;
    -- Iteration: the key of the n-th entry (0-based) in bucket order.
    impure function key_at(n : natural) return string;
  end protected;
end package;

package body dict_pkg is
  type dict_t is protected body
    type item_t;
    type item_access is access item_t;
    type item_t is record
      key : line;
      value : line;
      next_item : item_access;
    end record;
    type bucket_vector is array (natural range <>) of item_access;
    constant buckets_n : positive := 7;
    variable buckets : bucket_vector(0 to buckets_n - 1);
    variable items : natural := 0;

    impure function hash(key : string) return natural is
      variable h : natural := 5381;
    begin
      for i in key'range loop
        h := (h * 33 + character'pos(key(i))) mod 1000003;
      end loop;
      return h mod buckets_n;
    end function;

    impure function lookup(key : string) return item_access is
      variable it : item_access := buckets(hash(key));
    begin
      while it /= null loop
        if it.key.all = key then
          return it;
        end if;
        it := it.next_item;
      end loop;
      return null;
    end function;

    procedure set(key, value : string) is
      variable it : item_access := lookup(key);
      constant b : natural := hash(key);
    begin
      if it /= null then
        deallocate(it.value);
        it.value := new string'(value);
        return;
      end if;
      buckets(b) := new item_t'(key => new string'(key), value => new string'(value),
                                next_item => buckets(b));
      items := items + 1;
    end procedure;

    impure function get(key : string) return string is
      variable it : item_access := lookup(key);
    begin
      assert it /= null report "key error: " & key severity error;
      if it = null then
        return "";
      end if;
      return it.value.all;
    end function;

    impure function has_key(key : string) return boolean is
    begin
      return lookup(key) /= null;
    end function;

    procedure remove(key : string) is
      constant b : natural := hash(key);
      variable it : item_access := buckets(b);
      variable prev : item_access := null;
    begin
      while it /= null loop
        if it.key.all = key then
          if prev = null then
            buckets(b) := it.next_item;
          else
            prev.next_item := it.next_item;
          end if;
          deallocate(it.key);
          deallocate(it.value);
          deallocate(it);
          items := items - 1;
          return;
        end if;
        prev := it;
        it := it.next_item;
      end loop;
    end procedure;

    impure function size return natural is
    begin
      return items;
    end function;

    impure function key_at(n : natural) return string is
      variable k : natural := 0;
      variable it : item_access;
    begin
      for b in buckets'range loop
        it := buckets(b);
        while it /= null loop
          if k = n then
            return it.key.all;
          end if;
          k := k + 1;
          it := it.next_item;
        end loop;
      end loop;
      report "no entry " & integer'image(n) severity failure;
      return "";
    end function;
  end protected body;
end package body;

use std.textio.all;
use work.string_ops.all;
use work.dict_pkg.all;

entity tb is
end entity;

architecture sim of tb is
  shared variable d : dict_t;
begin
  process
    variable l : line;
    variable parts : lines_access;
    constant cfg : string := " output path : /tmp/out,, x ; seed : 42 ; Mode: FAST ;";
  begin
    write(l, "[" & lower("MiXeD Case 12") & "] [" & upper("MiXeD Case 12") & "] [" & strip("  pad  ") & "] ["
      & strip("xx--core--xx", "x-") & "] [" & strip("     ") & "]");
    writeline(output, l);
    write(l, integer'image(find("hello world", "o")) & " " & integer'image(find("hello world", "o", 5)) & " "
      & integer'image(find("hello world", "z")) & " " & integer'image(find("abc", "")) & " "
      & integer'image(count("a,,b,,c,,", ",,")) & " " & integer'image(count("aaaa", "aa")));
    writeline(output, l);
    write(l, replace("a.b.c.d", ".", "::") & " " & replace("no match", "x", "y") & " "
      & replace("aaa", "a", "") & "|" & boolean'image(starts_with("prefix_x", "prefix")) & " "
      & boolean'image(ends_with("file.vhd", ".vhdl")) & " " & boolean'image(ends_with("x", "")));
    writeline(output, l);
    parts := split("a,b,,c,", ",");
    write(l, "split " & integer'image(parts'length) & ":");
    for i in parts'range loop
      write(l, " <" & parts(i).all & ">");
    end loop;
    writeline(output, l);
    parts := split("k=v=w", "=", 1);
    write(l, "split once: <" & parts(0).all & "> <" & parts(1).all & ">");
    writeline(output, l);
    for b in 2 to 16 loop
      if b = 2 or b = 8 or b = 10 or b = 16 or b = 3 then
        write(l, to_string(-255, b) & " " & to_string(255, b, 10) & " ");
      end if;
    end loop;
    write(l, to_string(integer'high, 36) & " " & to_string(0, 2, 4));
    writeline(output, l);
    write(l, "[" & ljust("ab", 6, '.') & "][" & rjust("ab", 6) & "][" & center("ab", 7, '*') & "]["
      & center("toolong", 3) & "][" & center("", 2, '-') & "]");
    writeline(output, l);

    -- Dictionary filled from "key : value" pairs separated by ';', with ",," kept as one comma.
    parts := split(cfg, ";");
    for i in parts'range loop
      if strip(parts(i).all) /= "" then
        d.set(lower(strip(parts(i)(1 to find(parts(i).all, ":")))),
              replace(strip(parts(i)(find(parts(i).all, ":") + 2 to parts(i)'length)), ",,", ","));
      end if;
    end loop;
    for i in 0 to 30 loop
      d.set("k" & integer'image(i), to_string(i * i, 16));
    end loop;
    d.set("k7", "seven");
    d.remove("k3");
    d.remove("k3");
    d.remove("absent");
    write(l, "size=" & integer'image(d.size) & " seed=" & d.get("seed") & " mode=" & d.get("mode")
      & " path=" & d.get("output path") & " k7=" & d.get("k7") & " k30=" & d.get("k30") & " has k3="
      & boolean'image(d.has_key("k3")) & " has k4=" & boolean'image(d.has_key("k4")));
    writeline(output, l);
    for i in 0 to d.size - 1 loop
      if starts_with(d.key_at(i), "k") and ends_with(d.key_at(i), "1") then
        write(l, d.key_at(i) & "=" & d.get(d.key_at(i)) & " ");
      end if;
    end loop;
    writeline(output, l);
    for i in 0 to 30 loop
      d.remove("k" & integer'image(i));
    end loop;
    write(l, string'("left:"));
    for i in 0 to d.size - 1 loop
      write(l, " " & d.key_at(i));
    end loop;
    writeline(output, l);
    report "missing key";
    write(l, "<" & d.get("k1") & ">");
    writeline(output, l);
    wait;
  end process;
end architecture;
