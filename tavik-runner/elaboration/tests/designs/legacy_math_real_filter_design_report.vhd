-- A bench that designs a small low-pass filter with ieee.math_real at
-- elaboration (sin, cos, exp, log, arctan, sqrt, floor, ceil, round, trunc),
-- quantises the coefficients to std_logic_vector with std_logic_arith and
-- prints a report with real'image and time'image concatenations.
library ieee;
use ieee.std_logic_1164.all;
use ieee.std_logic_arith.all;
use ieee.math_real.all;

entity tb is
end tb;

architecture sim of tb is
  constant TAPS : integer := 7;
  constant CUTOFF : real := 0.2;
  type real_array is array (0 to TAPS-1) of real;
  type coef_array is array (0 to TAPS-1) of std_logic_vector(9 downto 0);

  function sinc_taps return real_array is
    variable h : real_array;
    variable x, w, total : real := 0.0;
    constant mid : real := real(TAPS - 1) / 2.0;
  begin
    for i in h'range loop
      x := real(i) - mid;
      if x = 0.0 then
        h(i) := 2.0 * CUTOFF;
      else
        h(i) := sin(2.0 * MATH_PI * CUTOFF * x) / (MATH_PI * x);
      end if;
      w := 0.54 - 0.46 * cos(2.0 * MATH_PI * real(i) / real(TAPS - 1));
      h(i) := h(i) * w;
      total := total + h(i);
    end loop;
    for i in h'range loop
      h(i) := h(i) / total;
    end loop;
    return h;
  end function;

  function quantise (h : real_array) return coef_array is
    variable c : coef_array;
  begin
    for i in h'range loop
      c(i) := conv_std_logic_vector(integer(round(h(i) * 512.0)), 10);
    end loop;
    return c;
  end function;

  constant h : real_array := sinc_taps;
  constant coefs : coef_array := quantise(h);
begin
  process
    variable total : integer := 0;
    variable gain_db : real;
  begin
    for i in coefs'range loop
      report "tap " & integer'image(i) & " = " & integer'image(integer(round(h(i) * 1.0e6)))
        & "e-6 -> " & to_string(coefs(i)) & " (" & integer'image(conv_integer(signed(coefs(i)))) & ")";
      total := total + conv_integer(signed(coefs(i)));
    end loop;
    gain_db := 20.0 * log10(real(total) / 512.0);
    report "quantised DC gain " & integer'image(total) & "/512, "
      & integer'image(integer(round(gain_db * 1000.0))) & " mdB";
    report "floor(-2.5)=" & real'image(floor(-2.5)) & " ceil(-2.5)=" & real'image(ceil(-2.5))
      & " round(-2.5)=" & real'image(round(-2.5)) & " trunc(-2.7)=" & real'image(trunc(-2.7));
    report "exp(1)*1e6=" & integer'image(integer(exp(1.0) * 1.0e6))
      & " log(10)*1e6=" & integer'image(integer(log(10.0) * 1.0e6))
      & " atan(1)*4e6=" & integer'image(integer(arctan(1.0) * 4.0e6))
      & " sqrt(0.25)=" & real'image(sqrt(0.25));
    report "half period of 33.3 MHz: " & time'image(1 sec / 33.3e6 / 2)
      & ", in ns " & integer'image((1 sec / 33.3e6 / 2) / 1 ns);
    report "signs " & real'image(sign(-3.0)) & " " & real'image(realmax(2.0, -1.0))
      & " " & real'image(realmin(2.0, -1.0)) & " mod " & real'image(5.5 mod 2.0);
    wait;
  end process;
end sim;
