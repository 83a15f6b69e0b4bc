-- String utilities as a library: case conversion, trimming, search, replace, field splitting
-- into a list of lines, and integer/hex parsing with an out success flag.
library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
use std.textio.all;

package str_pkg is
  type line_vector is array (natural range <>) of line;
  type fields_ptr is access line_vector;

  function to_upper(s : string) return string;
  function to_lower(s : string) return string;
  function trim(s : string; c : character := ' ') return string;
  function find(s, pattern : string; start : positive := 1) return natural;
  function replace(s, old, new_text : string) return string;
  function starts_with(s, prefix : string) return boolean;
  procedure split(s : string; sep : character; variable fields : out fields_ptr);
  procedure free(variable fields : inout fields_ptr);
  procedure parse_int(s : string; value : out integer; good : out boolean);
  procedure parse_hex(s : string; value : out std_logic_vector; good : out boolean);
end package;

package body str_pkg is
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

  function to_lower(s : string) return string is
    variable r : string(1 to s'length) := s;
  begin
    for i in r'range loop
      if r(i) >= 'A' and r(i) <= 'Z' then
        r(i) := character'val(character'pos(r(i)) + 32);
      end if;
    end loop;
    return r;
  end function;

  function trim(s : string; c : character := ' ') return string is
    variable lo : integer := s'left;
    variable hi : integer := s'right;
  begin
    while lo <= hi and s(lo) = c loop
      lo := lo + 1;
    end loop;
    while hi >= lo and s(hi) = c loop
      hi := hi - 1;
    end loop;
    return s(lo to hi);
  end function;

  -- position counted from 1 within s; 0 when absent
  function find(s, pattern : string; start : positive := 1) return natural is
    alias t : string(1 to s'length) is s;
  begin
    if pattern'length = 0 then
      return start;
    end if;
    for i in start to t'length - pattern'length + 1 loop
      if t(i to i + pattern'length - 1) = pattern then
        return i;
      end if;
    end loop;
    return 0;
  end function;

  function replace(s, old, new_text : string) return string is
    alias t : string(1 to s'length) is s;
    constant at : natural := find(t, old);
  begin
    if at = 0 or old'length = 0 then
      return t;
    end if;
    return t(1 to at - 1) & new_text & replace(t(at + old'length to t'length), old, new_text);
  end function;

  function starts_with(s, prefix : string) return boolean is
  begin
    return s'length >= prefix'length and find(s, prefix) = 1;
  end function;

  procedure split(s : string; sep : character; variable fields : out fields_ptr) is
    variable n : positive := 1;
    variable k : natural := 0;
    variable result : fields_ptr;
  begin
    for i in s'range loop
      if s(i) = sep then
        n := n + 1;
      end if;
    end loop;
    result := new line_vector(0 to n - 1);
    for i in s'range loop
      if s(i) = sep then
        k := k + 1;
      else
        write(result(k), s(i));
      end if;
    end loop;
    for i in result'range loop
      if result(i) = null then
        result(i) := new string'("");
      end if;
    end loop;
    fields := result;
  end procedure;

  procedure free(variable fields : inout fields_ptr) is
  begin
    if fields = null then
      return;
    end if;
    for i in fields'range loop
      deallocate(fields(i));
    end loop;
    deallocate(fields);
  end procedure;

  procedure parse_int(s : string; value : out integer; good : out boolean) is
    constant t : string := trim(s);
    variable v : integer := 0;
    variable neg : boolean := false;
    variable first : positive := t'left;
  begin
    good := false;
    value := 0;
    if t'length = 0 then
      return;
    end if;
    if t(first) = '-' or t(first) = '+' then
      neg := t(first) = '-';
      first := first + 1;
    end if;
    if first > t'right then
      return;
    end if;
    for i in first to t'right loop
      if t(i) = '_' and i /= first then
        next;
      elsif t(i) < '0' or t(i) > '9' then
        return;
      end if;
      v := v * 10 + character'pos(t(i)) - character'pos('0');
    end loop;
    value := -v when neg else v;
    good := true;
  end procedure;

  procedure parse_hex(s : string; value : out std_logic_vector; good : out boolean) is
    variable l : line := new string'(s);
    variable v : std_logic_vector(value'length - 1 downto 0);
    variable ok : boolean;
  begin
    hread(l, v, ok);
    value := v;
    good := ok;
    deallocate(l);
  end procedure;
end package body;

library ieee;
use ieee.std_logic_1164.all;
use std.textio.all;
use work.str_pkg.all;

entity tb is
end entity;

architecture test of tb is
begin
  process
    variable f : fields_ptr;
    variable l : line;
    variable n : integer;
    variable good : boolean;
    variable h : std_logic_vector(15 downto 0);
    type case_t is record
      text : line;
    end record;
    constant inputs : string := "  12|-7|+3_000| x9 |--1||42  ";
  begin
    write(l, "[" & to_upper("Hello, World 42!") & "][" & to_lower("MiXeD_Case") & "]");
    write(l, "[" & trim("   padded  ") & "][" & trim("xxabcxx", 'x') & "][" & trim("    ") & "]");
    writeline(output, l);
    write(l, "find " & integer'image(find("abcabc", "ca")) & " " & integer'image(find("abcabc", "bc", 3)) & " " &
      integer'image(find("abc", "zz")) & " " & integer'image(find("ab", "abc")));
    write(l, " replace [" & replace("a-b-c--d", "-", "+") & "] [" & replace("aaaa", "aa", "b") & "]");
    write(l, " starts " & boolean'image(starts_with("reset_n", "reset")) & " " & boolean'image(starts_with("re", "reset")));
    writeline(output, l);
    split(trim(inputs), '|', f);
    write(l, "fields " & integer'image(f'length) & ":");
    for i in f'range loop
      parse_int(f(i).all, n, good);
      if good then
        write(l, " " & integer'image(n));
      else
        write(l, " <" & f(i).all & ">");
      end if;
    end loop;
    writeline(output, l);
    free(f);
    assert f = null report "free leaves the list null" severity error;
    parse_hex("BEEF", h, good);
    write(l, "hex " & to_hstring(h) & " " & boolean'image(good));
    parse_hex("G00D", h, good);
    write(l, ", bad " & boolean'image(good));
    writeline(output, l);
    split("no separators", ',', f);
    write(l, integer'image(f'length) & " field: " & f(0).all);
    writeline(output, l);
    wait;
  end process;
end architecture;
