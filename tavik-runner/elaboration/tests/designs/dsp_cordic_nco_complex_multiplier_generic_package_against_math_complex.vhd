library ieee;
use ieee.std_logic_1164.all;
use ieee.fixed_pkg.all;
use ieee.fixed_float_types.all;
use ieee.math_real.all;

package cplx_fixed is
  generic (constant ih : integer; constant il : integer);
  subtype val_t is sfixed(ih downto il);
  type cplx is record
    re, im : val_t;
  end record;
  type cplx_arr is array (natural range <>) of cplx;
  function "*"(a, b : cplx) return cplx;
  function "+"(a, b : cplx) return cplx;
  function to_cplx(re, im : real) return cplx;
  function image(a : cplx) return string;
end package;

package body cplx_fixed is
  function "*"(a, b : cplx) return cplx is
    variable r : cplx;
  begin
    r.re := resize(a.re * b.re - a.im * b.im, ih, il, fixed_saturate, fixed_round);
    r.im := resize(a.re * b.im + a.im * b.re, ih, il, fixed_saturate, fixed_round);
    return r;
  end function;
  function "+"(a, b : cplx) return cplx is
  begin
    return (re => resize(a.re + b.re, ih, il), im => resize(a.im + b.im, ih, il));
  end function;
  function to_cplx(re, im : real) return cplx is
  begin
    return (to_sfixed(re, ih, il), to_sfixed(im, ih, il));
  end function;
  function image(a : cplx) return string is
  begin
    return "(" & to_string(to_real(a.re), "%.4f") & ", " & to_string(to_real(a.im), "%.4f") & ")";
  end function;
end package body;

library ieee;
use ieee.std_logic_1164.all;
use ieee.fixed_pkg.all;
use ieee.fixed_float_types.all;
use ieee.math_real.all;

entity cordic is
  generic (iterations : positive := 12; frac : positive := 14);
  port (clk : in std_logic;
        angle : in sfixed(2 downto -frac);
        cos_o, sin_o : out sfixed(1 downto -frac));
end entity;

architecture rtl of cordic is
  type atan_table is array (0 to iterations - 1) of sfixed(2 downto -frac);
  function make_table return atan_table is
    variable t : atan_table;
  begin
    for i in t'range loop
      t(i) := to_sfixed(arctan(2.0 ** (-i)), 2, -frac);
    end loop;
    return t;
  end function;
  constant atans : atan_table := make_table;
  function gain return real is
    variable k : real := 1.0;
  begin
    for i in 0 to iterations - 1 loop
      k := k / sqrt(1.0 + 2.0 ** (-2 * i));
    end loop;
    return k;
  end function;
  constant k0 : sfixed(2 downto -frac) := to_sfixed(gain, 2, -frac);
begin
  process (clk)
    variable x, y, z, xn : sfixed(2 downto -frac);
  begin
    if rising_edge(clk) then
      x := k0;
      y := (others => '0');
      z := angle;
      for i in 0 to iterations - 1 loop
        if z(z'high) = '0' then
          xn := resize(x - shift_right(y, i), x);
          y := resize(y + shift_right(x, i), y);
          z := resize(z - atans(i), z);
        else
          xn := resize(x + shift_right(y, i), x);
          y := resize(y - shift_right(x, i), y);
          z := resize(z + atans(i), z);
        end if;
        x := xn;
      end loop;
      cos_o <= resize(x, 1, -frac, fixed_saturate, fixed_round);
      sin_o <= resize(y, 1, -frac, fixed_saturate, fixed_round);
    end if;
  end process;
end architecture;

library ieee;
use ieee.std_logic_1164.all;
use ieee.fixed_pkg.all;
use ieee.fixed_float_types.all;
use ieee.math_real.all;
use ieee.math_complex.all;

entity tb is
end entity;

architecture sim of tb is
  package c16 is new work.cplx_fixed generic map (ih => 3, il => -12);
  use c16.all;
  constant frac : positive := 14;
  signal clk : std_logic := '0';
  signal angle : sfixed(2 downto -frac) := (others => '0');
  signal c, s : sfixed(1 downto -frac);
  signal done : boolean := false;
  -- NCO phase accumulator, 16-bit unsigned fraction of a turn
  signal phase : ufixed(-1 downto -16) := (others => '0');
  constant step : ufixed(-1 downto -16) := to_ufixed(0.0703125, -1, -16);
begin
  clk <= not clk after 5 ns when not done;
  dut : entity work.cordic generic map (iterations => 14, frac => frac)
    port map (clk => clk, angle => angle, cos_o => c, sin_o => s);

  process
    variable err_max : real := 0.0;
    variable th : real;
    variable z, w, acc : cplx;
    variable mz : complex;
    variable seed1, seed2 : positive := 42;
    variable rnd : real;
  begin
    for i in -4 to 4 loop
      th := real(i) * MATH_PI / 8.0;
      angle <= to_sfixed(th, 2, -frac);
      wait until rising_edge(clk);
      wait until falling_edge(clk);
      err_max := realmax(err_max, abs (to_real(c) - cos(th)));
      err_max := realmax(err_max, abs (to_real(s) - sin(th)));
      report "th=" & to_string(th, "%6.3f") & " cos=" & to_string(to_real(c), "%.5f") &
             " sin=" & to_string(to_real(s), "%.5f");
    end loop;
    report "max error below 1e-3: " & boolean'image(err_max < 1.0e-3);
    -- complex multiplier against math_complex
    acc := to_cplx(0.0, 0.0);
    for i in 0 to 7 loop
      uniform(seed1, seed2, rnd);
      z := to_cplx(rnd - 0.5, 0.25 - rnd * 0.5);
      w := to_cplx(cos(real(i)), sin(real(i)));
      mz := complex'(rnd - 0.5, 0.25 - rnd * 0.5) * complex'(cos(real(i)), sin(real(i)));
      acc := acc + z * w;
      report image(z * w) & " vs " & to_string(mz.re, "%.4f") & ", " & to_string(mz.im, "%.4f") &
             " |.|=" & to_string(abs(mz), "%.4f") & " arg=" & to_string(arg(mz), "%.4f");
    end loop;
    report "sum " & image(acc);
    -- NCO: the phase accumulator wraps
    for i in 0 to 20 loop
      phase <= resize(phase + step, phase'high, phase'low, fixed_wrap, fixed_truncate);
      wait for 0 ns;
    end loop;
    report "nco phase " & to_string(phase) & " = " & real'image(to_real(phase)) &
           " hex " & to_hstring(phase) & " sin " & to_string(sin(MATH_2_PI * to_real(phase)), "%.4f");
    report "log/exp " & to_string(log(10.0), "%.6f") & " " & to_string(exp(1.5), "%.6f") &
           " " & to_string(log2(1024.0), "%.1f") & " " & to_string(arctan(1.0, -1.0), "%.6f") &
           " " & to_string(sqrt(2.0), "%.8f") & " " & real'image(round(2.5)) & " " & real'image(trunc(-2.7));
    done <= true;
    wait;
  end process;
end architecture;
