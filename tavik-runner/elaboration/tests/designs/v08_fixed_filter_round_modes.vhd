-- A fixed-point FIR filter over sfixed samples with resize under both rounding and overflow modes,
-- ufixed gain scaling, to_string, to_hstring and to_real of the results, and a saturation check.
library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
use ieee.fixed_pkg.all;
use ieee.fixed_float_types.all;

entity tb is
end entity;

architecture sim of tb is
  subtype sample_t is sfixed(3 downto -4);
  subtype coef_t is sfixed(0 downto -7);
  subtype acc_t is sfixed(7 downto -11);
  type coefs_t is array (0 to 3) of coef_t;
  type taps_t is array (0 to 3) of sample_t;
  constant coefs : coefs_t := (to_sfixed(0.125, coef_t'high, coef_t'low), to_sfixed(0.375, 0, -7),
                               to_sfixed(0.375, 0, -7), to_sfixed(0.125, 0, -7));
  signal clk : std_logic := '0';
  signal x : sample_t := (others => '0');
  signal y : sample_t;
begin
  filter : process (clk)
    variable taps : taps_t := (others => (others => '0'));
    variable acc : acc_t;
  begin
    if rising_edge(clk) then
      taps := x & taps(0 to 2);
      acc := (others => '0');
      for i in taps'range loop
        acc := resize(acc + taps(i) * coefs(i), acc'high, acc'low);
      end loop;
      y <= resize(acc, y'high, y'low, fixed_saturate, fixed_round);
    end if;
  end process;

  stimulus : process
    type real_list is array (natural range <>) of real;
    constant inputs : real_list := (1.0, 2.5, -3.25, 7.9375, 7.9375, 7.9375, -8.0, 0.0);
    variable g : ufixed(1 downto -3) := to_ufixed(1.625, 1, -3);
    variable w : sfixed(5 downto -2);
    variable t : sfixed(3 downto -1);
  begin
    for i in inputs'range loop
      x <= to_sfixed(inputs(i), x'high, x'low);
      clk <= '1';
      wait for 1 ns;
      clk <= '0';
      wait for 1 ns;
      report "x " & to_string(x) & " (" & real'image(to_real(x)) & ") y " & to_string(y) & " hex "
        & to_hstring(y) & " = " & real'image(to_real(y));
    end loop;
    w := resize(to_sfixed(-3.25, 3, -4) * to_sfixed(g), w'high, w'low);
    report "scaled " & to_string(w) & " = " & real'image(to_real(w));
    t := resize(to_sfixed(2.75, 3, -4), 3, -1, fixed_wrap, fixed_truncate);
    report "truncated 2.75 -> " & real'image(to_real(t));
    t := resize(to_sfixed(2.75, 3, -4), 3, -1, fixed_wrap, fixed_round);
    report "rounded 2.75 -> " & real'image(to_real(t));
    t := resize(to_sfixed(-2.25, 3, -4), 3, -1, fixed_wrap, fixed_round);
    report "rounded -2.25 -> " & real'image(to_real(t));
    t := resize(to_sfixed(7.75, 4, -4), 3, -1, fixed_wrap, fixed_round);
    report "wrapped 7.75 -> " & real'image(to_real(t));
    t := resize(to_sfixed(7.75, 4, -4), 3, -1, fixed_saturate, fixed_round);
    report "saturated 7.75 -> " & real'image(to_real(t)) & " " & to_string(t);
    report "ufixed gain " & to_string(g) & " o " & to_ostring(g) & " sum " & to_string(g + g);
    wait;
  end process;
end architecture;
