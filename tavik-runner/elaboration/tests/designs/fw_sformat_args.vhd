-- printf-style formatting with defaulted string arguments: %s, %d (right-justified with width),
-- %-Ns, %% and missing arguments, plus to_str overloads feeding it.
library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
use std.textio.all;

package fmt_pkg is
  constant NUL_ARG : string := "" & character'val(0);
  function sformat(f : string; a1, a2, a3, a4 : string := NUL_ARG) return string;
  function to_str(v : integer) return string;
  function to_str(v : std_logic_vector) return string;
  function to_str(v : unsigned; radix : character := 'd') return string;
  function to_str(v : boolean) return string;
  function to_str(v : time; unit : time := ns) return string;
  procedure print(f : string; a1, a2, a3, a4 : string := NUL_ARG);
end package;

package body fmt_pkg is
  function pick(n : natural; a1, a2, a3, a4 : string) return string is
  begin
    case n is
      when 1 => return a1;
      when 2 => return a2;
      when 3 => return a3;
      when 4 => return a4;
      when others => return NUL_ARG;
    end case;
  end function;

  function sformat(f : string; a1, a2, a3, a4 : string := NUL_ARG) return string is
    variable l : line;
    variable i : positive := f'left;
    variable argn : natural := 0;
    variable width : natural;
    variable left_just : boolean;
    variable c : character;
  begin
    write(l, string'(""));
    while i <= f'right loop
      c := f(i);
      if c /= '%' or i = f'right then
        write(l, c);
        i := i + 1;
      elsif f(i + 1) = '%' then
        write(l, '%');
        i := i + 2;
      else
        i := i + 1;
        left_just := f(i) = '-';
        if left_just then
          i := i + 1;
        end if;
        width := 0;
        while i <= f'right and f(i) >= '0' and f(i) <= '9' loop
          width := width * 10 + character'pos(f(i)) - character'pos('0');
          i := i + 1;
        end loop;
        argn := argn + 1;
        if pick(argn, a1, a2, a3, a4) = NUL_ARG then
          write(l, string'("<?>"));
        elsif left_just then
          write(l, pick(argn, a1, a2, a3, a4), left, width);
        else
          write(l, pick(argn, a1, a2, a3, a4), right, width);
        end if;
        if i <= f'right and (f(i) = 's' or f(i) = 'd') then
          i := i + 1;
        end if;
      end if;
    end loop;
    return l.all;
  end function;

  function to_str(v : integer) return string is
  begin
    return integer'image(v);
  end function;

  function to_str(v : std_logic_vector) return string is
  begin
    return to_string(v);
  end function;

  function to_str(v : unsigned; radix : character := 'd') return string is
  begin
    case radix is
      when 'x' => return "0x" & to_hstring(v);
      when 'o' => return "0o" & to_ostring(v);
      when 'b' => return "0b" & to_string(v);
      when others => return integer'image(to_integer(v));
    end case;
  end function;

  function to_str(v : boolean) return string is
  begin
    if v then
      return "yes";
    end if;
    return "no";
  end function;

  function to_str(v : time; unit : time := ns) return string is
  begin
    if unit = ps then
      return integer'image(v / unit) & " ps";
    elsif unit = us then
      return integer'image(v / unit) & " us";
    end if;
    return integer'image(v / unit) & " ns";
  end function;

  procedure print(f : string; a1, a2, a3, a4 : string := NUL_ARG) is
    variable l : line;
  begin
    write(l, sformat(f, a1, a2, a3, a4));
    writeline(output, l);
  end procedure;
end package body;

library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
use work.fmt_pkg.all;

entity tb is
end entity;

architecture test of tb is
  signal count : unsigned(11 downto 0) := x"2A5";
begin
  process
    constant s1 : string := sformat("[%5][%-5s][%]", "ab", "cd", "ef");
  begin
    print("plain text, no args");
    print("int %d and bool %s", to_str(-42), to_str(true));
    print("%8s| %-8s|", to_str(count), to_str(count, 'x'));
    print("oct %s bin %s", to_str(count, 'o'), to_str(count(3 downto 0), 'b'));
    print("100%% done, missing %s and %s", "one");
    print(s1);
    print("slv=%s len=%3d", to_str(std_logic_vector'("01XZ-HLUW")), to_str(9));
    wait for 25 ns;
    print("now=%s (%s)", to_str(now), to_str(now, ps));
    print("trailing %", "x");
    print("%s%s%s%s", "a", "b", "c", "d");
    assert sformat("%3", "abcdef") = "abcdef" report "width narrower than the text keeps it whole";
    assert sformat("%-4|", "x") = "x   |";
    wait;
  end process;
end architecture;
