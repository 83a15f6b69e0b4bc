-- String helpers a bench library carries: case conversion through character'pos, trimming, searching,
-- splitting a comma-separated line into fields, padding with justify, reversing with 'reverse_range, and
-- a protected line builder that grows a line piece by piece and hands out copies.
library ieee;
use ieee.std_logic_1164.all;
use std.textio.all;

package str_pkg is
  function to_upper(s : string) return string;
  function trim(s : string) return string;
  function index_of(s : string; c : character; from : positive := 1) return natural;
  function field(s : string; n : positive; sep : character := ',') return string;
  function reversed(s : string) return string;
  function count_fields(s : string; sep : character := ',') return natural;

  type builder_t is protected
    procedure add(s : string);
    procedure add_int(v : integer; width : natural := 0);
    impure function get return string;
    impure function length return natural;
    procedure reset;
  end protected;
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

  function trim(s : string) return string is
    variable lo : integer := s'low;
    variable hi : integer := s'high;
  begin
    while lo <= hi and (s(lo) = ' ' or s(lo) = HT) loop
      lo := lo + 1;
    end loop;
    while hi >= lo and (s(hi) = ' ' or s(hi) = HT) loop
      hi := hi - 1;
    end loop;
    return s(lo to hi);
  end function;

  function index_of(s : string; c : character; from : positive := 1) return natural is
  begin
    for i in s'low + from - 1 to s'high loop
      if s(i) = c then
        return i - s'low + 1;
      end if;
    end loop;
    return 0;
  end function;

  function field(s : string; n : positive; sep : character := ',') return string is
    variable start : positive := 1;
    variable stop : natural;
    constant t : string(1 to s'length) := s;
  begin
    for k in 1 to n - 1 loop
      stop := index_of(t, sep, start);
      if stop = 0 then
        return "";
      end if;
      start := stop + 1;
    end loop;
    stop := index_of(t, sep, start);
    if stop = 0 then
      stop := t'length + 1;
    end if;
    return trim(t(start to stop - 1));
  end function;

  function reversed(s : string) return string is
    variable r : string(s'range);
  begin
    for i in s'reverse_range loop
      r(s'high - i + s'low) := s(i);
    end loop;
    return r;
  end function;

  function count_fields(s : string; sep : character := ',') return natural is
    variable n : natural := 1;
  begin
    for i in s'range loop
      if s(i) = sep then
        n := n + 1;
      end if;
    end loop;
    return n;
  end function;

  type builder_t is protected body
    variable buf : line;

    procedure add(s : string) is
    begin
      write(buf, s);
    end procedure;

    procedure add_int(v : integer; width : natural := 0) is
    begin
      write(buf, v, right, width);
    end procedure;

    impure function get return string is
    begin
      if buf = null then
        return "";
      end if;
      return buf.all;
    end function;

    impure function length return natural is
    begin
      if buf = null then
        return 0;
      end if;
      return buf'length;
    end function;

    procedure reset is
    begin
      deallocate(buf);
    end procedure;
  end protected body;
end package body;

library ieee;
use ieee.std_logic_1164.all;
use work.str_pkg.all;

entity tb is
end entity;

architecture bench of tb is
  shared variable sb : builder_t;
begin
  process
    constant csv : string := "  alpha, beta ,gamma,,  delta  ";
    variable offset : string(5 to 9) := "hello";
    variable errors : natural := 0;
    variable rev : string(1 to 5);

    procedure check(got, expected : string) is
    begin
      if got /= expected then
        errors := errors + 1;
        report "got """ & got & """ expected """ & expected & """" severity error;
      end if;
    end procedure;
  begin
    check(to_upper("Mixed Case 42!"), "MIXED CASE 42!");
    check(trim("   padded" & HT & " "), "padded");
    check(trim("    "), "");
    check(integer'image(index_of(csv, ',')), "8");
    check(integer'image(index_of(csv, ',', 9)), "15");
    check(integer'image(index_of(csv, '#')), "0");
    for n in 1 to count_fields(csv) loop
      sb.add("[" & field(csv, n) & "]");
    end loop;
    check(sb.get, "[alpha][beta][gamma][][delta]");
    check(field(csv, 9), "");
    check(reversed("abc"), "cba");
    check(reversed(offset), "olleh");
    rev := reversed(offset);
    -- The target keeps its own index range.
    check(integer'image(rev'left), "1");
    check(to_upper(offset(6 to 8)), "ELL");
    sb.reset;
    check(integer'image(sb.length), "0");
    for i in 1 to 4 loop
      sb.add_int(i * i, 4);
      sb.add(";");
    end loop;
    check(sb.get, "   1;   4;   9;  16;");
    report "builder: """ & sb.get & """ (" & integer'image(sb.length) & " characters), errors " &
      integer'image(errors);
    wait;
  end process;
end architecture;
