-- DSP checks with the IEEE fixed and floating point packages: a complex mixer in sfixed with a
-- quarter-wave sine table, a Goertzel filter in float32 that finds the tone's bin, and both compared
-- against math_real references within a tolerance; values are shown with to_string and to_hstring.
library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
use ieee.math_real.all;
use ieee.fixed_float_types.all;
use ieee.fixed_pkg.all;
use ieee.float_pkg.all;

entity tb is
end entity;

architecture dsp of tb is
  subtype sample_t is sfixed(1 downto -14);
  subtype coef_t is sfixed(1 downto -14);
  subtype acc_t is sfixed(7 downto -20);
  constant N : positive := 32;
  type sample_array is array (0 to N - 1) of sample_t;
  type table_t is array (0 to N / 4) of coef_t;

  function make_quarter_sine return table_t is
    variable t : table_t;
  begin
    for i in t'range loop
      t(i) := to_sfixed(sin(MATH_2_PI * real(i) / real(N)), t(i));
    end loop;
    return t;
  end function;
  constant QSIN : table_t := make_quarter_sine;

  -- full-wave sine from the quarter table
  function sine(k : natural) return coef_t is
    constant p : natural := k mod N;
  begin
    if p <= N / 4 then
      return QSIN(p);
    elsif p <= N / 2 then
      return QSIN(N / 2 - p);
    elsif p <= 3 * N / 4 then
      return resize(-QSIN(p - N / 2), QSIN(0));
    else
      return resize(-QSIN(N - p), QSIN(0));
    end if;
  end function;

  function cosine(k : natural) return coef_t is
  begin
    return sine(k + N / 4);
  end function;

  signal errors : natural := 0;
begin
  mixer_check : process
    variable x : sample_array;
    variable i_acc, q_acc : acc_t;
    variable ref_i, ref_q, mag, ref_mag : real;
    variable worst : real := 0.0;
    constant TONE : natural := 5;
    constant AMP : real := 0.75;
  begin
    for k in 0 to N - 1 loop
      x(k) := to_sfixed(AMP * cos(MATH_2_PI * real(TONE * k) / real(N) + 0.3), x(k), fixed_saturate, fixed_round);
    end loop;
    report "x(0) = " & to_string(x(0)) & " hex " & to_hstring(x(0)) & " real " & real'image(to_real(x(0)));
    report "sine table: " & to_string(QSIN(1)) & " " & to_string(QSIN(N / 8)) & " " & to_hstring(QSIN(N / 4));
    for bin in 4 to 6 loop
      i_acc := (others => '0');
      q_acc := (others => '0');
      ref_i := 0.0;
      ref_q := 0.0;
      for k in 0 to N - 1 loop
        i_acc := resize(i_acc + x(k) * cosine(bin * k), i_acc, fixed_wrap, fixed_truncate);
        q_acc := resize(q_acc - x(k) * sine(bin * k), q_acc, fixed_wrap, fixed_truncate);
        ref_i := ref_i + to_real(x(k)) * cos(MATH_2_PI * real(bin * k) / real(N));
        ref_q := ref_q - to_real(x(k)) * sin(MATH_2_PI * real(bin * k) / real(N));
      end loop;
      mag := sqrt(to_real(i_acc) ** 2 + to_real(q_acc) ** 2);
      ref_mag := sqrt(ref_i ** 2 + ref_q ** 2);
      if abs (mag - ref_mag) > worst then
        worst := abs (mag - ref_mag);
      end if;
      report "bin " & integer'image(bin) & " I " & to_string(to_real(i_acc), "%8.4f") & " Q " &
             to_string(to_real(q_acc), "%8.4f") & " |X| " & to_string(mag, 4) & " ref " & to_string(ref_mag, 4);
      if bin = TONE then
        if abs (mag - AMP * real(N) / 2.0) > 0.01 then
          report "tone magnitude off: " & real'image(mag) severity error;
        end if;
        report "phase " & to_string(arctan(to_real(q_acc), to_real(i_acc)), 3);
      elsif mag > 0.01 then
        report "leakage in bin " & integer'image(bin) & ": " & real'image(mag) severity error;
      end if;
    end loop;
    assert worst < 0.005 report "fixed point differs from the real model by " & real'image(worst) severity error;
    report "fixed worst error below 0.005: " & boolean'image(worst < 0.005);
    wait;
  end process;

  goertzel_check : process
    variable s0, s1, s2, coeff, x, power : float32;
    variable best_bin : natural;
    variable best : float32;
    variable ref : real;
    constant TONE : natural := 11;
  begin
    best := to_float(0.0);
    best_bin := 0;
    for bin in 8 to 14 loop
      coeff := to_float(2.0 * cos(MATH_2_PI * real(bin) / real(N)));
      s1 := to_float(0.0);
      s2 := to_float(0.0);
      for k in 0 to N - 1 loop
        x := to_float(sin(MATH_2_PI * real(TONE * k) / real(N)));
        s0 := x + coeff * s1 - s2;
        s2 := s1;
        s1 := s0;
      end loop;
      power := s1 * s1 + s2 * s2 - coeff * s1 * s2;
      if power > best then
        best := power;
        best_bin := bin;
      end if;
      if bin = TONE or bin = TONE + 1 then
        report "bin " & integer'image(bin) & " power " & to_string(to_real(power), "%.3f") & " bits " &
               to_hstring(to_slv(power));
      end if;
    end loop;
    ref := (real(N) / 2.0) ** 2;
    report "goertzel peak in bin " & integer'image(best_bin) & " power/ref " & to_string(to_real(best) / ref, "%.5f");
    assert best_bin = TONE report "wrong bin" severity error;
    assert abs (to_real(best) / ref - 1.0) < 1.0e-4 report "peak power off" severity error;
    report "float special: " & to_string(to_float(1.0) / to_float(0.0)) & " class " &
           valid_fpstate'image(classfp(to_float(-1.0) / to_float(0.0)));
    report "one third " & to_string(to_float(1.0) / to_float(3.0)) & " = 0x" & to_hstring(to_float(1.0) / to_float(3.0));
    wait;
  end process;
end architecture;
