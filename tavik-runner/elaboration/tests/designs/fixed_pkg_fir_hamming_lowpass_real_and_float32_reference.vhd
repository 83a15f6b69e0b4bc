-- Fixed-point FIR filter checked against a real-valued and a float32 reference model.
library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
use ieee.fixed_float_types.all;
use ieee.fixed_pkg.all;
use ieee.math_real.all;

package fir_pkg is
  constant TAPS : positive := 7;
  subtype sample_t is sfixed(1 downto -14);
  subtype coeff_t is sfixed(0 downto -15);
  subtype acc_t is sfixed(5 downto -29);
  type coeff_array is array (0 to TAPS - 1) of coeff_t;
  type sample_array is array (natural range <>) of sample_t;
  function hamming_lowpass(cutoff : real) return coeff_array;
end package;

package body fir_pkg is
  function hamming_lowpass(cutoff : real) return coeff_array is
    variable c : coeff_array;
    variable h, w, m : real;
  begin
    m := real(TAPS - 1) / 2.0;
    for n in 0 to TAPS - 1 loop
      if real(n) = m then
        h := 2.0 * cutoff;
      else
        h := sin(2.0 * MATH_PI * cutoff * (real(n) - m)) / (MATH_PI * (real(n) - m));
      end if;
      w := 0.54 - 0.46 * cos(2.0 * MATH_PI * real(n) / real(TAPS - 1));
      c(n) := to_sfixed(h * w, coeff_t'high, coeff_t'low);
    end loop;
    return c;
  end function;
end package body;

library ieee;
use ieee.std_logic_1164.all;
use ieee.fixed_float_types.all;
use ieee.fixed_pkg.all;
use work.fir_pkg.all;
entity fir is
  generic (COEFFS : coeff_array);
  port (clk, rst, valid_in : in std_logic;
        x : in sample_t;
        y : out sample_t;
        valid_out : out std_logic);
end entity;

architecture rtl of fir is
  signal delay : sample_array(0 to TAPS - 1) := (others => (others => '0'));
begin
  process (clk) is
    variable acc : acc_t;
  begin
    if rising_edge(clk) then
      valid_out <= '0';
      if rst = '1' then
        delay <= (others => (others => '0'));
      elsif valid_in = '1' then
        acc := (others => '0');
        acc := resize(acc + x * COEFFS(0), acc);
        for i in 1 to TAPS - 1 loop
          acc := resize(acc + delay(i - 1) * COEFFS(i), acc);
        end loop;
        delay <= x & delay(0 to TAPS - 2);
        y <= resize(acc, y, fixed_saturate, fixed_round);
        valid_out <= '1';
      end if;
    end if;
  end process;
end architecture;

library ieee;
use ieee.std_logic_1164.all;
use ieee.fixed_float_types.all;
use ieee.fixed_pkg.all;
use ieee.float_pkg.all;
use ieee.math_real.all;
use work.fir_pkg.all;
entity tb is end entity;

architecture bench of tb is
  constant C : coeff_array := hamming_lowpass(0.2);
  signal clk : std_logic := '0';
  signal rst : std_logic := '1';
  signal valid_in, valid_out : std_logic := '0';
  signal x, y : sample_t := (others => '0');
  signal running : boolean := true;
  type real_array is array (natural range <>) of real;
  signal errors : natural := 0;
begin
  dut : entity work.fir generic map (COEFFS => C) port map (clk, rst, valid_in, x, y, valid_out);
  clk <= not clk after 5 ns when running;

  stim : process
    variable s1, s2 : positive := 42;
    variable r : real;
  begin
    for i in C'range loop
      report "c(" & integer'image(i) & ") = " & to_string(C(i)) & " " & real'image(to_real(C(i)));
    end loop;
    wait until rising_edge(clk);
    rst <= '0';
    for n in 0 to 39 loop
      if n < 20 then
        r := 0.9 * sin(2.0 * MATH_PI * 0.05 * real(n)) + 0.3 * cos(2.0 * MATH_PI * 0.4 * real(n));
      else
        uniform(s1, s2, r);
        r := 3.8 * r - 1.9;
      end if;
      x <= to_sfixed(r, x);
      valid_in <= '1';
      wait until rising_edge(clk);
    end loop;
    valid_in <= '0';
    wait until rising_edge(clk);
    wait until rising_edge(clk);
    report "errors " & integer'image(errors);
    running <= false;
    wait;
  end process;

  check : process (clk) is
    variable hist : real_array(0 to TAPS - 1) := (others => 0.0);
    variable fhist : real_array(0 to TAPS - 1) := (others => 0.0);
    variable ref, err, maxerr : real := 0.0;
    variable facc, fc, fx : float32;
    variable count : natural := 0;
  begin
    if rising_edge(clk) then
      if valid_out = '1' then
        ref := 0.0;
        facc := to_float(0.0, facc);
        for i in 0 to TAPS - 1 loop
          ref := ref + hist(i) * to_real(C(i));
          fc := to_float(to_real(C(i)), fc);
          fx := to_float(hist(i), fx);
          facc := facc + fc * fx;
        end loop;
        ref := realmax(realmin(ref, to_real(sfixed'(saturate(y'high, y'low)))), -2.0);
        err := abs(to_real(y) - ref);
        maxerr := realmax(maxerr, err);
        if err > 2.0 ** (-12) then
          errors <= errors + 1;
          report "mismatch y=" & to_string(y) & " ref=" & real'image(ref) severity warning;
        end if;
        count := count + 1;
        if count mod 8 = 0 then
          report "n=" & integer'image(count) & " y=" & to_hstring(y) & " " & real'image(to_real(y)) & " ref=" & real'image(ref)
            & " f=" & to_string(facc) & " maxerr=" & real'image(maxerr);
        end if;
      end if;
      if valid_in = '1' and rst = '0' then
        hist := to_real(x) & hist(0 to TAPS - 2);
      end if;
    end if;
  end process;
end architecture;
