-- A filter model in sfixed and float32 checked against real arithmetic: a scoreboard that accepts an
-- error within a tolerance, resize with rounding and saturation, and to_real of both.
library ieee;
use ieee.std_logic_1164.all;
use ieee.fixed_float_types.all;
use ieee.fixed_pkg.all;
use ieee.float_pkg.all;
use ieee.math_real.all;

entity tb is
end entity;

architecture sim of tb is
  subtype sample_t is sfixed(3 downto -8);
  subtype acc_t is sfixed(7 downto -12);
  type coeff_array is array (0 to 3) of real;
  constant coeffs : coeff_array := (0.125, 0.375, 0.375, 0.125);

  type stats_t is record
    checked, failed : natural;
    worst : real;
  end record;

  procedure score(variable s : inout stats_t; what : string; got, expected, tolerance : real) is
    variable err : real;
  begin
    err := abs (got - expected);
    s.checked := s.checked + 1;
    if err > s.worst then
      s.worst := err;
    end if;
    if err > tolerance then
      s.failed := s.failed + 1;
      report what & ": got " & real'image(got) & " expected " & real'image(expected) severity error;
    end if;
  end procedure;
begin
  process
    type sample_array is array (0 to 3) of sample_t;
    variable taps : sample_array := (others => to_sfixed(0.0, sample_t'high, sample_t'low));
    variable acc : acc_t;
    variable out_fixed : sample_t;
    variable f_acc, f_in : float32;
    variable ref, x : real;
    variable history : coeff_array := (others => 0.0);
    variable stats : stats_t := (0, 0, 0.0);
    variable big : sfixed(9 downto -4);
  begin
    for n in 0 to 11 loop
      x := 3.0 * sin(real(n) * 0.7) + 0.01 * real(n);
      taps := to_sfixed(x, sample_t'high, sample_t'low) & taps(0 to 2);
      history := x & history(0 to 2);
      acc := (others => '0');
      f_acc := to_float(0.0);
      ref := 0.0;
      for k in 0 to 3 loop
        acc := resize(acc + taps(k) * to_sfixed(coeffs(k), 0, -8), acc'high, acc'low);
        f_in := to_float(history(k));
        f_acc := f_acc + f_in * to_float(coeffs(k));
        ref := ref + coeffs(k) * history(k);
      end loop;
      out_fixed := resize(acc, out_fixed'high, out_fixed'low);
      score(stats, "fixed " & integer'image(n), to_real(out_fixed), ref, 0.01);
      score(stats, "float " & integer'image(n), to_real(f_acc), ref, 1.0e-5);
    end loop;
    report "checked=" & integer'image(stats.checked) & " failed=" & integer'image(stats.failed) &
      " worst below 0.01: " & boolean'image(stats.worst < 0.01);
    -- Rounding and saturation at the edges of the format.
    big := to_sfixed(300.6875, big'high, big'low);
    report "saturate 300.6875 to sample: " & to_string(resize(big, sample_t'high, sample_t'low)) & " = " &
      real'image(to_real(resize(big, sample_t'high, sample_t'low)));
    report "wrap: " & real'image(to_real(resize(big, 3, -4, fixed_wrap, fixed_truncate)));
    report "round 1.03125 to 2 bits: " & real'image(to_real(resize(to_sfixed(1.03125, 3, -8), 3, -2))) &
      " truncate -1.03125: " &
      real'image(to_real(resize(to_sfixed(-1.03125, 3, -8), 3, -2, fixed_saturate, fixed_truncate)));
    report "float image " & to_string(to_float(-2.5)) & " hex " & to_hstring(to_float(0.1));
    -- The fixed model is checked here against a tolerance it cannot meet.
    score(stats, "tight", to_real(to_sfixed(1.0 / 3.0, 3, -8)), 1.0 / 3.0, 1.0e-6);
    report "final failed=" & integer'image(stats.failed);
    wait;
  end process;
end architecture;
