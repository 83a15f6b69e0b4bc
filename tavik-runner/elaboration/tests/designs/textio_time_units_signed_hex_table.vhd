-- A results table written with TEXTIO: times in chosen units and field widths, signed vectors
-- in hex and octal (lengths 5, 6, 9, 13), booleans and characters justified left and right, and
-- TO_STRING of times, reals and negative integers.
library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
use std.textio.all;

entity tb is
end entity;

architecture sim of tb is
  type widths is array (natural range <>) of positive;
  constant lens : widths := (5, 6, 9, 13);
begin
  process
    variable l : line;
    variable t : time := 1234567 ps;
    variable r : real := 3.75;
    variable n : integer := -45;
  begin
    for i in lens'range loop
      for value in -3 to 2 loop
        write(l, lens(i), right, 3);
        write(l, ' ');
        write(l, value, right, 3);
        write(l, string'(" | "));
        hwrite(l, std_logic_vector(to_signed(value * 5, lens(i))), right, 5);
        write(l, string'(" | "));
        owrite(l, std_logic_vector(to_signed(value * 5, lens(i))), left, 6);
        write(l, string'("|"));
        writeline(output, l);
      end loop;
    end loop;
    write(l, t, left, 16, ns);
    write(l, '|');
    write(l, t, right, 16, us);
    write(l, '|');
    write(l, t, right, 12, ps);
    write(l, '|');
    write(l, t, left, 0, fs);
    write(l, '|');
    write(l, 0 ns, right, 8, ms);
    write(l, '|');
    writeline(output, l);
    write(l, false, left, 7);
    write(l, '|');
    write(l, 'q', right, 4);
    write(l, '|');
    write(l, string'("ab"), left, 1);
    write(l, '|');
    write(l, integer'low, right, 14);
    write(l, '|');
    writeline(output, l);
    report "to_string " & to_string(t) & " " & to_string(n) & " " & to_string(r) & " "
      & to_string(r / 1000.0) & " " & to_string(r, 1) & " " & to_string(-r, 3) & " " & to_string(t, us);
    wait;
  end process;
end architecture;
