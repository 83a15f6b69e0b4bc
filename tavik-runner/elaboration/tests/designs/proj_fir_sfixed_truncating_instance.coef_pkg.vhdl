library ieee;
use ieee.math_real.all;
use ieee.fixed_float_types.all;
use ieee.numeric_std.all;
use work.fixed_trunc_pkg.all;

package coef_pkg is
  constant COEF_FRAC : positive := 14;
  subtype coef_t is sfixed(1 downto -COEF_FRAC);
  type coef_array is array (natural range <>) of coef_t;

  -- Windowed-sinc low-pass taps, normalised to a gain of one.
  function lowpass(taps : positive; cutoff : real) return real_vector;
  function to_coefs(r : real_vector) return coef_array;
  function coef_sum(c : coef_array) return integer;
end package;

package body coef_pkg is
  function lowpass(taps : positive; cutoff : real) return real_vector is
    variable h : real_vector(0 to taps - 1);
    variable sum : real := 0.0;
    variable x, w : real;
    constant mid : real := real(taps - 1) / 2.0;
  begin
    for n in h'range loop
      x := real(n) - mid;
      if abs x < 1.0e-9 then
        h(n) := 2.0 * cutoff;
      else
        h(n) := sin(MATH_2_PI * cutoff * x) / (MATH_PI * x);
      end if;
      w := 0.54 - 0.46 * cos(MATH_2_PI * real(n) / real(taps - 1));
      h(n) := h(n) * w;
      sum := sum + h(n);
    end loop;
    for n in h'range loop
      h(n) := h(n) / sum;
    end loop;
    return h;
  end function;

  function to_coefs(r : real_vector) return coef_array is
    variable c : coef_array(r'range);
  begin
    for i in r'range loop
      c(i) := to_sfixed(r(i), coef_t'high, coef_t'low, fixed_wrap, fixed_round);
    end loop;
    return c;
  end function;

  function coef_sum(c : coef_array) return integer is
    variable s : integer := 0;
  begin
    for i in c'range loop
      s := s + to_integer(signed(to_slv(c(i))));
    end loop;
    return s;
  end function;
end package body;
