-- Message formatting a bench library needs: to_string of reals with a digit count and with a C-style
-- format, justify into columns (also when the value is wider than the field), 'image and 'value of
-- enumerations, characters, integers, reals and times in odd spellings, and a table of results.
library ieee;
use ieee.std_logic_1164.all;
use std.textio.all;

entity tb is
end entity;

architecture bench of tb is
  type colour_t is (red, green, blue, \dark grey\, 'x');
  type result_t is record
    name : string(1 to 6);
    value : real;
    colour : colour_t;
    passed : boolean;
  end record;
  type results_t is array (positive range <>) of result_t;
  constant results : results_t := (
    ("adder ", 3.5, red, true),
    ("mult  ", -0.001234, green, false),
    ("shift ", 12345.678, \dark grey\, true),
    ("cmp   ", 0.0, 'x', true));
begin
  process
    variable l : line;
    variable c : colour_t;
    variable n : integer;
    variable r : real;
    variable t : time;
    variable failed : natural := 0;
  begin
    -- A results table with columns built by justify.
    write(l, justify("name", left, 8) & justify("value", right, 12) & justify("colour", right, 12) & "  verdict");
    writeline(output, l);
    for i in results'range loop
      write(l, justify(results(i).name, left, 8));
      write(l, justify(to_string(results(i).value, "%.3f"), right, 12));
      write(l, justify(colour_t'image(results(i).colour), right, 12));
      write(l, string'("  "));
      write(l, results(i).passed);
      writeline(output, l);
      if not results(i).passed then
        failed := failed + 1;
      end if;
    end loop;
    write(l, justify("a value wider than its field", right, 5) & "|");
    writeline(output, l);

    report "digits: " & to_string(3.14159, 2) & " " & to_string(-2.5, 0) & " " & to_string(1.0e10, 1) &
      " formats: " & to_string(2.0 / 3.0, "%8.4f") & "|" & to_string(12345.678, "%e") & "|" &
      to_string(0.5, "%g");

    -- 'value of odd spellings.
    c := colour_t'value(" BLUE ");
    report "value blue " & colour_t'image(c) & ", extended " & colour_t'image(colour_t'value("\dark grey\")) &
      ", char " & colour_t'image(colour_t'value("'x'")) & ", pos " & integer'image(colour_t'pos(c));
    n := integer'value("  -1_234 ");
    r := real'value("1.5e-3");
    t := time'value("250 PS");
    report "integer " & integer'image(n) & ", based " & integer'image(integer'value("16#FF#")) &
      ", real " & real'image(r) & ", time " & time'image(t) & ", boolean " &
      boolean'image(boolean'value("TRUE")) & ", character " & character'image(character'value("'z'")) &
      ", std_ulogic " & std_ulogic'image(std_ulogic'value("'Z'"));
    report "succ/pred/leftof: " & colour_t'image(colour_t'succ(red)) & " " & colour_t'image(colour_t'pred('x')) &
      " " & colour_t'image(colour_t'rightof(green)) & " " & colour_t'image(colour_t'high) & ", 'low of natural " &
      integer'image(natural'low) & ", real'high > 1e308 " & boolean'image(real'high > 1.0e308);
    report integer'image(failed) & " of " & integer'image(results'length) & " failed";
    wait;
  end process;
end architecture;
