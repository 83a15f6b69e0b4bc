-- Products, resizes with each round and overflow style, conversions of random reals and numeric_std
-- shifts and divisions, printed as GHDL prints them.
library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
use ieee.fixed_pkg.all;
use ieee.fixed_float_types.all;
use ieee.math_real.all;

entity tb is
end entity tb;

architecture sim of tb is
begin
  process
    variable a : sfixed(3 downto -4);
    variable b : sfixed(1 downto -6);
    variable p : sfixed(5 downto -10);
    variable r : sfixed(3 downto -2);
    variable u : ufixed(3 downto -3);
    variable x : real;
    variable seed1, seed2 : positive := 7;
    variable mism : natural := 0;
    variable s : signed(7 downto 0);
  begin
    a := to_sfixed(-2.6875, a);
    b := to_sfixed(1.015625, b);
    p := a * b;
    report "a=" & to_string(a) & " b=" & to_string(b) & " p=" & to_string(p) & " real " & real'image(to_real(p));
    r := resize(p, r);
    report "round " & to_string(r) & " " & real'image(to_real(r));
    r := resize(p, r'high, r'low, fixed_wrap, fixed_truncate);
    report "truncate " & to_string(r) & " " & real'image(to_real(r));
    r := resize(to_sfixed(100.0, 7, 0), r);
    report "saturate " & to_string(r) & " " & real'image(to_real(r));
    r := resize(to_sfixed(100.0, 7, 0), r'high, r'low, fixed_wrap, fixed_round);
    report "wrap " & to_string(r) & " " & real'image(to_real(r));
    u := to_ufixed(5.4375, u);
    report "u=" & to_string(u) & " " & to_hstring(u) & " " & real'image(to_real(u));
    for i in 1 to 2000 loop
      uniform(seed1, seed2, x);
      x := (x - 0.5) * 15.0;
      a := to_sfixed(x, a);
      if abs (to_real(a) - x) > 2.0 ** (-5) + 1.0e-12 then
        mism := mism + 1;
      end if;
    end loop;
    report "rounding mismatches " & integer'image(mism) & " last x " & real'image(x) & " a " & to_string(a);
    s := to_signed(-77, 8);
    report "resize signed " & to_string(resize(s, 5)) & " " & to_string(resize(s, 12)) & " " &
           to_string(shift_right(s, 2)) & " " & to_string(s sra 1) & " " & integer'image(to_integer(s / 4)) &
           " " & integer'image(to_integer(s rem 5)) & " " & integer'image(to_integer(s mod 5));
    report "divide " & to_string(to_sfixed(1.0, 2, -4) / to_sfixed(3.0, 2, -4)) & " " &
           to_string(scalb(to_sfixed(1.5, 3, -3), 2)) & " abs " & to_string(abs (to_sfixed(-1.25, 3, -3)));
    wait;
  end process;
end architecture sim;
