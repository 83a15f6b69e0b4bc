-- Fixed-point gain stage: a registered multiply of an sfixed sample by a
-- coefficient, resized back to the sample format with rounding and
-- saturation, compared against a real-valued reference model.
library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
use ieee.fixed_float_types.all;
use ieee.fixed_pkg.all;
use ieee.math_real.all;

entity gain_stage is
  port (
    clk   : in  std_logic;
    gain  : in  sfixed(1 downto -6);
    x     : in  sfixed(3 downto -4);
    y     : out sfixed(3 downto -4);
    yu    : out ufixed(3 downto -2)
  );
end entity;

architecture rtl of gain_stage is
begin
  process (clk)
    variable p : sfixed(5 downto -10);
  begin
    if rising_edge(clk) then
      p := x * gain;
      y <= resize(p, y'high, y'low, fixed_saturate, fixed_round);
      if x < 0 then
        yu <= (others => '0');
      else
        yu <= resize(ufixed(abs x), yu'high, yu'low, fixed_saturate, fixed_truncate);
      end if;
    end if;
  end process;
end architecture;

library ieee;
use ieee.std_logic_1164.all;
use ieee.fixed_float_types.all;
use ieee.fixed_pkg.all;
use ieee.math_real.all;

entity tb is
end entity;

architecture bench of tb is
  signal clk  : std_logic := '0';
  signal gain : sfixed(1 downto -6) := (others => '0');
  signal x    : sfixed(3 downto -4) := (others => '0');
  signal y    : sfixed(3 downto -4);
  signal yu   : ufixed(3 downto -2);
  type real_list is array (natural range <>) of real;
  constant samples : real_list := (0.5, -1.25, 3.9375, -4.0, 7.5, -7.9, 1.0625, 0.0);
  constant gains   : real_list := (1.5, 1.984375, -0.75, 1.0);
begin
  dut : entity work.gain_stage port map (clk, gain, x, y, yu);
  clk <= not clk after 5 ns;

  stim : process
    variable expect, clipped : real;
    variable errors : natural := 0;
  begin
    for g in gains'range loop
      gain <= to_sfixed(gains(g), gain);
      for s in samples'range loop
        x <= to_sfixed(samples(s), x'high, x'low);
        wait until rising_edge(clk);
        wait until falling_edge(clk);
        expect := to_real(x) * to_real(gain);
        clipped := realmin(realmax(expect, -8.0), 7.9375);
        clipped := round(clipped * 16.0) / 16.0;
        if abs (to_real(y) - clipped) > 1.0 / 16.0 then
          report "mismatch x=" & to_string(x) & " g=" & to_string(gain) & " y=" & to_string(y)
            & " expected " & real'image(clipped) severity error;
          errors := errors + 1;
        end if;
      end loop;
      report "gain " & real'image(to_real(gain)) & " last y " & to_string(y) & " = " & real'image(to_real(y));
    end loop;
    x <= to_sfixed(-2.5, x);
    wait until falling_edge(clk);
    report "negative to unsigned " & to_string(yu);
    x <= to_sfixed(5.875, x);
    wait until falling_edge(clk);
    report "positive to unsigned " & to_string(yu) & " " & real'image(to_real(yu));
    report "errors " & integer'image(errors);
    std.env.finish;
    wait;
  end process;
end architecture;
