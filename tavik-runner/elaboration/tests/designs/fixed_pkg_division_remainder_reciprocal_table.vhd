-- A table of fixed_pkg operations over small sfixed and ufixed operands: division with both rounding
-- styles and guard bits, reciprocal, remainder and modulo, scalb, saturate, comparisons with reals and
-- conversions from signed and unsigned.
library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
use ieee.fixed_float_types.all;
use ieee.fixed_pkg.all;
use std.textio.all;

entity tb is
end entity tb;

architecture sim of tb is
  type real_array is array (natural range <>) of real;
  constant values : real_array := (2.75, -1.3125, 0.5, -3.0, 1.0625, -0.25);
begin
  process
    variable l : line;
    variable a, b : sfixed(2 downto -4);
    variable ua, ub : ufixed(2 downto -4);
  begin
    for i in values'range loop
      a := to_sfixed(values(i), a);
      ua := to_ufixed(abs values(i), ua);
      write(l, to_string(a) & " (" & real'image(to_real(a)) & "):");
      write(l, " recip " & to_string(reciprocal(a)) & " scalb " & to_string(scalb(a, 2)) & "/" & to_string(scalb(a, -1))
        & " abs " & to_string(abs a) & " u " & to_string(ua) & " urecip " & to_string(reciprocal(ua)));
      writeline(output, l);
      for j in values'range loop
        b := to_sfixed(values(j), b);
        ub := to_ufixed(abs values(j), ub);
        write(l, "  " & to_string(b) & ": div " & to_string(divide(a, b)) & " trunc "
          & to_string(divide(a, b, fixed_truncate, 0)) & " rem " & to_string(remainder(a, b)) & " mod "
          & to_string(a mod b) & " udiv " & to_string(ua / ub) & " urem " & to_string(ua rem ub)
          & " cmp " & boolean'image(a < b) & boolean'image(a = b) & boolean'image(ua >= ub)
          & " max " & to_string(maximum(a, b)));
        writeline(output, l);
      end loop;
    end loop;
    write(l, "from signed " & to_string(to_sfixed(to_signed(-5, 6))) & " from unsigned "
      & to_string(to_ufixed(to_unsigned(9, 5))) & " saturate " & to_string(saturate(sfixed'(to_sfixed(0, 3, -2))))
      & " " & to_string(ufixed'(saturate(3, -2))) & " " & to_string(sfixed'(saturate(3, -2))));
    writeline(output, l);
    write(l, "real compare " & boolean'image(to_sfixed(1.5, 2, -2) = 1.5) & " " & boolean'image(to_sfixed(1.5, 2, -2) > 1.25)
      & " int compare " & boolean'image(to_sfixed(3, 3, -1) = 3) & " resize wrap "
      & to_string(resize(to_sfixed(-7.75, 3, -2), 1, -1, fixed_wrap, fixed_truncate)));
    writeline(output, l);
    wait;
  end process;
end architecture sim;
