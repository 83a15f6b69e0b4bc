-- String helpers for test benches: case conversion, search, trimming, a
-- string list type built on access types, and a context for test benches.
context tb_base_ctx is
  library ieee;
  use ieee.std_logic_1164.all;
  use ieee.numeric_std.all;
  use std.textio.all;
end context tb_base_ctx;

context work.tb_base_ctx;
package str_pkg is
  type string_ptr is access string;
  type string_ptr_vector is array (natural range <>) of string_ptr;
  type string_ptr_vector_ptr is access string_ptr_vector;
  type string_vector is array (natural range <>) of string;

  function to_upper (s : string) return string;
  function to_lower (s : string) return string;
  function find (s : string; c : character; start : integer := -1) return integer;
  function find (s, pattern : string) return integer;
  function trim (s : string) return string;
  function starts_with (s, prefix : string) return boolean;
  function pad_left (s : string; width : natural; fill : character := ' ') return string;
  function join (v : string_vector; sep : string := ", ") return string;
  function hex_digit (n : natural range 0 to 15) return character;

  alias upper is to_upper [string return string];
  alias lower is to_lower [string return string];

  type str_list_t is protected
    procedure append (s : string);
    impure function get (i : natural) return string;
    impure function size return natural;
    impure function contains (s : string) return boolean;
    procedure clear;
  end protected str_list_t;
end package str_pkg;

package body str_pkg is
  function to_upper (s : string) return string is
    variable r : string(1 to s'length) := s;
  begin
    for i in r'range loop
      if r(i) >= 'a' and r(i) <= 'z' then
        r(i) := character'val(character'pos(r(i)) - 32);
      end if;
    end loop;
    return r;
  end function to_upper;

  function to_lower (s : string) return string is
    variable r : string(s'range);
  begin
    for i in s'range loop
      case s(i) is
        when 'A' to 'Z' => r(i) := character'val(character'pos(s(i)) + 32);
        when others     => r(i) := s(i);
      end case;
    end loop;
    return r;
  end function to_lower;

  function find (s : string; c : character; start : integer := -1) return integer is
    variable first : integer := s'low;
  begin
    if start >= s'low then
      first := start;
    end if;
    for i in first to s'high loop
      if s(i) = c then
        return i;
      end if;
    end loop;
    return -1;
  end function find;

  function find (s, pattern : string) return integer is
  begin
    if pattern'length = 0 or pattern'length > s'length then
      return -1;
    end if;
    for i in s'low to s'high - pattern'length + 1 loop
      if s(i to i + pattern'length - 1) = pattern then
        return i;
      end if;
    end loop;
    return -1;
  end function find;

  function trim (s : string) return string is
    variable lo : integer := s'low;
    variable hi : integer := s'high;
  begin
    while lo <= hi and (s(lo) = ' ' or s(lo) = HT) loop
      lo := lo + 1;
    end loop;
    while hi >= lo and (s(hi) = ' ' or s(hi) = HT or s(hi) = CR or s(hi) = LF) loop
      hi := hi - 1;
    end loop;
    return s(lo to hi);
  end function trim;

  function starts_with (s, prefix : string) return boolean is
  begin
    return s'length >= prefix'length
      and s(s'low to s'low + prefix'length - 1) = prefix;
  end function starts_with;

  function pad_left (s : string; width : natural; fill : character := ' ') return string is
  begin
    if s'length >= width then
      return s;
    end if;
    return (1 to width - s'length => fill) & s;
  end function pad_left;

  function join (v : string_vector; sep : string := ", ") return string is
  begin
    if v'length = 0 then
      return "";
    elsif v'length = 1 then
      return v(v'low);
    end if;
    return v(v'low) & sep & join(v(v'low + 1 to v'high), sep);
  end function join;

  function hex_digit (n : natural range 0 to 15) return character is
    constant digits : string(1 to 16) := "0123456789ABCDEF";
  begin
    return digits(n + 1);
  end function hex_digit;

  type str_list_t is protected body
    variable items : string_ptr_vector_ptr := null;
    variable count : natural := 0;

    procedure append (s : string) is
      variable grown : string_ptr_vector_ptr;
    begin
      if items = null then
        items := new string_ptr_vector(0 to 7);
      elsif count > items'high then
        grown := new string_ptr_vector(0 to 2 * items'length - 1);
        grown(0 to count - 1) := items(0 to count - 1);
        deallocate(items);
        items := grown;
      end if;
      items(count) := new string'(s);
      count := count + 1;
    end procedure append;

    impure function get (i : natural) return string is
    begin
      assert i < count report "str_list: index " & to_string(i) & " out of range" severity failure;
      return items(i).all;
    end function get;

    impure function size return natural is
    begin
      return count;
    end function size;

    impure function contains (s : string) return boolean is
    begin
      for i in 0 to count - 1 loop
        if items(i).all = s then
          return true;
        end if;
      end loop;
      return false;
    end function contains;

    procedure clear is
    begin
      for i in 0 to count - 1 loop
        deallocate(items(i));
      end loop;
      count := 0;
    end procedure clear;
  end protected body str_list_t;
end package body str_pkg;

context tb_ctx is
  library ieee;
  context ieee.ieee_std_context;
  use std.textio.all;
end context tb_ctx;

context work.tb_ctx;
use work.str_pkg.all;
entity tb_strings is
end entity tb_strings;

architecture sim of tb_strings is
  shared variable names : str_list_t;
  constant COLORS : string_vector(0 to 2)(1 to 5) := ("red  ", "green", "blue ");
begin
  process
    variable l     : line;
    variable words : string_ptr;
    variable pos   : integer;
    variable v     : std_logic_vector(15 downto 0) := x"BEEF";
    variable ok    : boolean;
  begin
    assert upper("abcXyz") = "ABCXYZ" severity error;
    assert lower("MiXeD") = "mixed";
    assert find("hello world", 'o') = 5;
    assert find("hello world", 'o', 6) = 8 report "second o";
    assert find("hello world", "wor") = 7;
    assert trim("  padded  ") = "padded";
    assert starts_with("tb_strings", "tb_");
    assert pad_left("7", 3, '0') = "007";
    report join((trim(COLORS(0)), trim(COLORS(1)), trim(COLORS(2))));
    names.append("alpha");
    names.append(string'("beta"));
    for i in 1 to 20 loop
      names.append("item_" & integer'image(i));
    end loop;
    assert names.size = 22 report "size is " & to_string(names.size);
    assert names.contains("item_17");
    words := new string'("the quick brown fox");
    pos := find(words.all, ' ');
    report "first word: " & words(1 to pos - 1);
    report "rest: " & words.all(pos + 1 to words'high);
    deallocate(words);
    write(l, hex_digit(10) & hex_digit(15));
    write(l, string'(" = "));
    hwrite(l, v(7 downto 0));
    write(l, ' ');
    write(l, to_hstring(v) & " " & to_ostring(v(11 downto 0)) & " " & to_string(v(3 downto 0)));
    write(l, justify("r", right, 4) & "|" & justify("l", left, 4) & "|");
    writeline(output, l);
    ok := names.get(0) = "alpha";
    assert ok;
    names.clear;
    wait;
  end process;
end architecture sim;
