-- fixed_pkg rounding and overflow styles: a table of values resized with each combination of
-- fixed_round/fixed_truncate and fixed_saturate/fixed_wrap, to_sfixed and to_ufixed from reals and
-- integers at and beyond their ranges, and the sizes of arithmetic results.
library ieee;
use ieee.std_logic_1164.all;
use ieee.fixed_pkg.all;
use ieee.fixed_float_types.all;
entity tb is
end entity;
architecture a of tb is
  type real_list is array (natural range <>) of real;
  constant values : real_list := (1.3125, -1.3125, 1.40625, -1.40625, 7.96875, -8.0, 9.5, -9.03125,
                                  0.03125, -0.03125);
  function span(x : sfixed) return string is
  begin
    return integer'image(x'high) & ":" & integer'image(x'low);
  end function;
  function span(x : ufixed) return string is
  begin
    return integer'image(x'high) & ":" & integer'image(x'low);
  end function;
  function show(x : sfixed) return string is
  begin
    return to_string(x) & "=" & real'image(to_real(x));
  end function;
begin
  process
    variable wide : sfixed(5 downto -5);
    variable narrow : sfixed(3 downto -2);
    variable u : ufixed(3 downto -2);
    variable p : sfixed(11 downto -10);
  begin
    for i in values'range loop
      wide := to_sfixed(values(i), wide);
      report "v " & real'image(values(i)) & " rs "
        & show(resize(wide, narrow'high, narrow'low, fixed_saturate, fixed_round)) & " ts "
        & show(resize(wide, narrow'high, narrow'low, fixed_saturate, fixed_truncate)) & " rw "
        & show(resize(wide, narrow'high, narrow'low, fixed_wrap, fixed_round)) & " tw "
        & show(resize(wide, narrow'high, narrow'low, fixed_wrap, fixed_truncate));
    end loop;
    -- conversions from real round to nearest and saturate by default
    report "to " & show(to_sfixed(2.375, 3, -2)) & " " & show(to_sfixed(-2.375, 3, -2)) & " "
      & show(to_sfixed(100.0, 3, -2)) & " " & show(to_sfixed(-100.0, 3, -2)) & " "
      & show(to_sfixed(100.0, 3, -2, fixed_wrap, fixed_truncate)) & " "
      & show(to_sfixed(2.375, narrow, fixed_saturate, fixed_truncate));
    u := to_ufixed(6.2, u);
    report "uf " & to_string(u) & " " & real'image(to_real(u)) & " " & to_string(to_ufixed(-1.0, 3, -2))
      & " " & to_string(to_ufixed(20, 3, -2)) & " " & to_string(to_ufixed(3, u))
      & " " & to_string(to_ufixed(20, 3, -2, fixed_wrap));
    -- round half to even at the boundary
    report "half " & show(resize(to_sfixed(0.625, 3, -3), 3, -2)) & " "
      & show(resize(to_sfixed(0.875, 3, -3), 3, -2)) & " "
      & show(resize(to_sfixed(-0.625, 3, -3), 3, -2));
    -- result ranges of the operators
    narrow := to_sfixed(-3.75, narrow);
    p := resize(narrow * narrow * narrow, p);
    report "sizes " & span(narrow + narrow) & " " & span(narrow * wide) & " " & span(u + u) & " "
      & span(u - u) & " " & span(-narrow) & " " & span(abs narrow) & " " & span(narrow / wide) & " "
      & span(u / u) & " " & span(reciprocal(u)) & " " & span(u rem u) & " " & span(narrow mod wide)
      & " " & show(p);
    report "int " & integer'image(to_integer(to_sfixed(-2.5, 3, -2))) & " "
      & integer'image(to_integer(to_sfixed(2.5, 3, -2))) & " "
      & integer'image(to_integer(to_ufixed(3.75, 3, -2))) & " "
      & integer'image(to_integer(to_sfixed(-2.5, 3, -2), fixed_wrap, fixed_truncate));
    wait;
  end process;
end architecture;
