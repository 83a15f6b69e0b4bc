-- String helpers: padding, hex and binary images, a growing text buffer, word parsing.
library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
use std.textio.all;

package strutil_pkg is
  function pad_left(s : string; width : natural; fill : character := ' ') return string;
  function pad_right(s : string; width : natural; fill : character := ' ') return string;
  function hex(v : std_logic_vector) return string;
  function bin(v : std_logic_vector) return string;
  function hex(v : natural; digits : positive) return string;
  function upper(s : string) return string;
  procedure append(variable buf : inout line; s : in string);
  procedure append_line(variable buf : inout line; s : in string);
  procedure next_word(variable l : inout line; variable word : out line);
  function to_nat(s : string) return integer;
  function str_eq(a, b : string) return boolean;
end package;

package body strutil_pkg is
  function pad_left(s : string; width : natural; fill : character := ' ') return string is
    variable r : string(1 to width) := (others => fill);
  begin
    if s'length >= width then
      return s;
    end if;
    r(width - s'length + 1 to width) := s;
    return r;
  end function;

  function pad_right(s : string; width : natural; fill : character := ' ') return string is
    variable r : string(1 to width) := (others => fill);
  begin
    if s'length >= width then
      return s;
    end if;
    r(1 to s'length) := s;
    return r;
  end function;

  function hex(v : std_logic_vector) return string is
    constant n : natural := (v'length + 3) / 4;
    variable padded : std_logic_vector(n * 4 - 1 downto 0) := (others => '0');
    variable r : string(1 to n);
    variable nib : std_logic_vector(3 downto 0);
    constant digits : string(1 to 16) := "0123456789ABCDEF";
  begin
    padded(v'length - 1 downto 0) := v;
    for i in 0 to n - 1 loop
      nib := padded(padded'left - i * 4 downto padded'left - i * 4 - 3);
      if is_x(nib) then
        r(i + 1) := 'X';
      else
        r(i + 1) := digits(to_integer(unsigned(nib)) + 1);
      end if;
    end loop;
    return r;
  end function;

  function bin(v : std_logic_vector) return string is
    variable r : string(1 to v'length);
    variable k : positive := 1;
  begin
    for i in v'range loop
      r(k) := std_logic'image(v(i))(2);
      k := k + 1;
    end loop;
    return r;
  end function;

  function hex(v : natural; digits : positive) return string is
  begin
    return hex(std_logic_vector(to_unsigned(v, digits * 4)));
  end function;

  function upper(s : string) return string is
    variable r : string(s'range) := s;
  begin
    for i in r'range loop
      if r(i) >= 'a' and r(i) <= 'z' then
        r(i) := character'val(character'pos(r(i)) - 32);
      end if;
    end loop;
    return r;
  end function;

  procedure append(variable buf : inout line; s : in string) is
    variable old : line := buf;
  begin
    if old = null then
      buf := new string'(s);
    else
      buf := new string'(old.all & s);
      deallocate(old);
    end if;
  end procedure;

  procedure append_line(variable buf : inout line; s : in string) is
  begin
    append(buf, s & LF);
  end procedure;

  procedure next_word(variable l : inout line; variable word : out line) is
    variable c : character;
    variable ok : boolean;
    variable w : line;
  begin
    word := null;
    if l = null then
      return;
    end if;
    loop
      exit when l'length = 0;
      exit when l(l'left) /= ' ' and l(l'left) /= HT;
      read(l, c);
    end loop;
    while l'length > 0 loop
      exit when l(l'left) = ' ' or l(l'left) = HT;
      read(l, c, ok);
      write(w, c);
    end loop;
    word := w;
  end procedure;

  function to_nat(s : string) return integer is
    variable r : integer := 0;
  begin
    if s'length = 0 then
      return -1;
    end if;
    if s'length > 2 and s(s'left to s'left + 1) = "0x" then
      for i in s'left + 2 to s'right loop
        case s(i) is
          when '0' to '9' => r := r * 16 + character'pos(s(i)) - character'pos('0');
          when 'a' to 'f' => r := r * 16 + character'pos(s(i)) - character'pos('a') + 10;
          when 'A' to 'F' => r := r * 16 + character'pos(s(i)) - character'pos('A') + 10;
          when others => return -1;
        end case;
      end loop;
      return r;
    end if;
    for i in s'range loop
      if s(i) < '0' or s(i) > '9' then
        return -1;
      end if;
      r := r * 10 + character'pos(s(i)) - character'pos('0');
    end loop;
    return r;
  end function;

  function str_eq(a, b : string) return boolean is
  begin
    return a'length = b'length and a = b;
  end function;
end package body;
