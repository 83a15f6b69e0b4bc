library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
use std.textio.all;

entity tb is
end entity tb;

architecture sim of tb is
  type color_t is (red, green, blue, dark_magenta);
  constant ALPHA : string := "abcdefgh";

  function pad_left(s : string; width : natural; fill : character := ' ') return string is
  begin
    if s'length >= width then
      return s;
    end if;
    return (1 to width - s'length => fill) & s;
  end function pad_left;

  function trim(s : string) return string is
    variable first : positive := s'left;
    variable last : natural := s'right;
  begin
    while first <= s'right and s(first) = ' ' loop
      first := first + 1;
    end loop;
    while last >= first and s(last) = ' ' loop
      last := last - 1;
    end loop;
    return s(first to last);
  end function trim;

  function count_char(s : string; c : character) return natural is
    variable n : natural := 0;
  begin
    for i in s'range loop
      if s(i) = c then
        n := n + 1;
      end if;
    end loop;
    return n;
  end function count_char;
begin
  process
    variable v : std_logic_vector(11 downto 0) := x"A5C";
    variable u : unsigned(6 downto 0) := "1011001";
    variable s : signed(7 downto 0) := to_signed(-77, 8);
    variable c : color_t;
    variable i : integer;
    variable t : time;
    variable r : real;
    variable b : boolean;
    variable l : line;
  begin
    report "to_string slv " & to_string(v) & ", hex " & to_hstring(v) & ", oct " & to_ostring(v);
    report "unsigned " & to_string(u) & " hex " & to_hstring(u) & " signed " & to_string(s) & " hex " & to_hstring(s);
    report "integers [" & to_string(42) & "] [" & integer'image(-7) & "] [" & pad_left(integer'image(5), 4, '0') & "]";
    report "justify [" & justify("ab", right, 6) & "] [" & justify("ab", left, 6) & "] [" & justify("abcdef", right, 3) & "]";
    r := 2.0;
    r := r / 3.0;
    report "two thirds " & to_string(r, 4);
    r := 1234.5678;
    report "reals " & to_string(3.25) & " / [" & to_string(r, "%10.2f") & "] / " & real'image(0.5);
    report "times " & to_string(1500 ps, ns) & " / " & to_string(2 us) & " / " & time'image(3 ns);
    report "bits " & to_string(bit_vector'("1001")) & " / " & to_hstring(bit_vector'("111100001")) & " / " & to_string(bit'('1'));
    report "booleans " & to_string(true) & " " & boolean'image(false) & " chars " & character'image('x') & " " & to_string(character'('q'));
    report "enum " & color_t'image(dark_magenta) & " " & to_string(green) & " high " & color_t'image(color_t'high);

    c := color_t'value("blue");
    report "value blue pos " & integer'image(color_t'pos(c));
    c := color_t'value("  Dark_Magenta ");
    report "value with spaces and case: " & color_t'image(c);
    i := integer'value("  -1234  ");
    report "integer value " & integer'image(i + 1);
    i := integer'value("16#FF#");
    report "based value " & integer'image(i);
    t := time'value("25 ns");
    report "time value " & time'image(t * 2);
    r := real'value("1.5e2");
    report "real value " & real'image(r);
    b := boolean'value("TRUE");
    report "boolean value " & boolean'image(not b);
    report "std_logic value " & std_logic'image(std_logic'value("'Z'"));

    report "trim [" & trim("   spaced out  ") & "] count " & integer'image(count_char("mississippi", 's'));
    report "slices " & ALPHA(3 to 5) & " " & ALPHA(ALPHA'right - 1 to ALPHA'right) & " concat " & ("x" & 'y' & "z");

    -- Text built in a line.
    write(l, string'("line:"));
    write(l, 17, right, 5);
    write(l, string'("|"));
    write(l, to_string(green), left, 8);
    write(l, string'("|"));
    hwrite(l, v);
    write(l, ' ');
    owrite(l, u);
    write(l, ' ');
    write(l, 2.5, right, 8, 3);
    report l.all & " (" & integer'image(l'length) & " chars)";
    deallocate(l);
    wait;
  end process;
end architecture sim;
