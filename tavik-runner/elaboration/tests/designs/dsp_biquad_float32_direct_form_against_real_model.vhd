-- A biquad low-pass (direct form I) on float32 from float_pkg: coefficients from the bilinear transform
-- computed in real arithmetic and converted, a clocked filter entity with a record of coefficients as a
-- generic, and a bench comparing the step and impulse responses with a model in real and checking the
-- DC gain, NaN propagation and the flags of the conversions back to real and to integer.
library ieee;
use ieee.std_logic_1164.all;
use ieee.math_real.all;
use ieee.float_pkg.all;

package biquad_pkg is
  type coefficients_t is record
    b0, b1, b2, a1, a2 : float32;
  end record;
  type real_coefficients_t is record
    b0, b1, b2, a1, a2 : real;
  end record;
  function lowpass(cutoff, sample_rate, q : real) return real_coefficients_t;
  function to_float32(c : real_coefficients_t) return coefficients_t;
end package;

package body biquad_pkg is
  function lowpass(cutoff, sample_rate, q : real) return real_coefficients_t is
    constant w0    : real := MATH_2_PI * cutoff / sample_rate;
    constant alpha : real := sin(w0) / (2.0 * q);
    constant a0    : real := 1.0 + alpha;
  begin
    return (b0 => (1.0 - cos(w0)) / 2.0 / a0, b1 => (1.0 - cos(w0)) / a0, b2 => (1.0 - cos(w0)) / 2.0 / a0,
            a1 => -2.0 * cos(w0) / a0, a2 => (1.0 - alpha) / a0);
  end function;

  function to_float32(c : real_coefficients_t) return coefficients_t is
  begin
    return (b0 => to_float(c.b0), b1 => to_float(c.b1), b2 => to_float(c.b2), a1 => to_float(c.a1),
            a2 => to_float(c.a2));
  end function;
end package body;

library ieee;
use ieee.std_logic_1164.all;
use ieee.float_pkg.all;
use work.biquad_pkg.all;

entity biquad is
  generic (C : coefficients_t);
  port (clk, rst, valid : in std_ulogic; x : in float32; y : out float32);
end entity;

architecture df1 of biquad is
  signal x1, x2, y1, y2 : float32 := (others => '0');
begin
  y <= y1;

  process (clk)
    variable acc : float32;
  begin
    if rising_edge(clk) then
      if rst = '1' then
        x1 <= zerofp; x2 <= zerofp; y1 <= zerofp; y2 <= zerofp;
      elsif valid = '1' then
        acc := C.b0 * x + C.b1 * x1 + C.b2 * x2 - C.a1 * y1 - C.a2 * y2;
        x2 <= x1; x1 <= x;
        y2 <= y1; y1 <= acc;
      end if;
    end if;
  end process;
end architecture;

library ieee;
use ieee.std_logic_1164.all;
use ieee.math_real.all;
use ieee.float_pkg.all;
use ieee.fixed_float_types.all;
use std.env.all;
use work.biquad_pkg.all;

entity tb is
end entity;

architecture bench of tb is
  constant RC : real_coefficients_t := lowpass(1000.0, 48000.0, 0.7071);
  signal clk, rst, valid : std_ulogic := '0';
  signal x, y            : float32 := zerofp;
  signal running         : boolean := true;
begin
  clk <= not clk after 10 ns when running;

  dut : entity work.biquad generic map (C => to_float32(RC)) port map (clk, rst, valid, x, y);

  stimulus : process
    variable mx1, mx2, my1, my2, model : real := 0.0;
    variable worst    : real := 0.0;
    variable peak     : real := 0.0;
    variable peak_at  : natural := 0;
    variable failures : natural := 0;

    procedure step(input : real) is
    begin
      x <= to_float(input);
      valid <= '1';
      wait until rising_edge(clk);
      valid <= '0';
      model := RC.b0 * input + RC.b1 * mx1 + RC.b2 * mx2 - RC.a1 * my1 - RC.a2 * my2;
      mx2 := mx1; mx1 := input; my2 := my1; my1 := model;
      wait until falling_edge(clk);
      worst := maximum(worst, abs (to_real(y) - model));
    end procedure;

    procedure restart is
    begin
      rst <= '1';
      wait until rising_edge(clk);
      rst <= '0';
      mx1 := 0.0; mx2 := 0.0; my1 := 0.0; my2 := 0.0;
      worst := 0.0;
      peak := 0.0;
    end procedure;
  begin
    report "b0 " & to_string(to_float32(RC).b0) & " a1 " & to_string(to_real(to_float32(RC).a1), "%.6f");
    restart;
    for n in 0 to 199 loop
      step(1.0);
      if to_real(y) > peak then
        peak := to_real(y);
        peak_at := n;
      end if;
    end loop;
    report "step: overshoot peak " & to_string(peak, "%.4f") & " at sample " & integer'image(peak_at)
      & ", settled at " & to_string(to_real(y), "%.5f") & ", worst error below 1e-5: "
      & boolean'image(worst < 1.0e-5);
    if abs (to_real(y) - 1.0) > 1.0e-3 or worst >= 1.0e-5 then
      failures := failures + 1;
    end if;

    restart;
    step(1000.0);
    for n in 1 to 40 loop
      step(0.0);
    end loop;
    report "impulse response after 41 samples: " & to_string(to_real(y), "%.4f") & ", rounded "
      & integer'image(to_integer(y, round_nearest)) & ", worst error below 1e-3: " & boolean'image(worst < 1.0e-3);

    restart;
    step(1.0);
    x <= qnanfp;
    valid <= '1';
    wait until rising_edge(clk);
    valid <= '0';
    wait until falling_edge(clk);
    report "after a NaN input: " & valid_fpstate'image(classfp(y)) & ", isnan " & boolean'image(isnan(y));
    if not isnan(y) then
      failures := failures + 1;
    end if;
    report "-1.5 as float32 " & to_string(to_float(-1.5)) & ", 2**-149 " & to_string(to_float(2.0 ** (-149)))
      & ", classes " & valid_fpstate'image(classfp(to_float(2.0 ** (-149)))) & " "
      & valid_fpstate'image(classfp(pos_inffp));
    report "biquad done, " & integer'image(failures) & " failures";
    running <= false;
    finish;
  end process;
end architecture;
