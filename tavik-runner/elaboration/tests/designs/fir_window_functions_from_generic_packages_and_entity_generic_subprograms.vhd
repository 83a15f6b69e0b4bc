-- Windowed-sinc coefficients from a generic package that takes the window as a generic function, one
-- instance per window, feeding a FIR entity whose coefficient array type and tap function are generics.
library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
use ieee.math_real.all;

package windows is
  function hann(i, n : natural) return real;
  function hamming(i, n : natural) return real;
  function rect(i, n : natural) return real;
end package;

package body windows is
  function hann(i, n : natural) return real is
  begin
    return 0.5 - 0.5 * cos(MATH_2_PI * real(i) / real(n - 1));
  end function;
  function hamming(i, n : natural) return real is
  begin
    return 0.54 - 0.46 * cos(MATH_2_PI * real(i) / real(n - 1));
  end function;
  function rect(i, n : natural) return real is
  begin
    return 1.0;
  end function;
end package body;

library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
use ieee.math_real.all;

package coef_gen is
  generic (N : positive; W : positive; function window(i, n : natural) return real);
  type coefs_t is array (0 to N - 1) of signed(W - 1 downto 0);
  function design(cutoff : real) return coefs_t;
end package;

package body coef_gen is
  function design(cutoff : real) return coefs_t is
    variable c : coefs_t;
    variable h : real_vector(0 to N - 1);
    variable m, s : real := 0.0;
  begin
    for i in h'range loop
      m := real(i) - real(N - 1) / 2.0;
      if m = 0.0 then h(i) := 2.0 * cutoff; else h(i) := sin(MATH_2_PI * cutoff * m) / (MATH_PI * m); end if;
      h(i) := h(i) * window(i, N);
      s := s + h(i);
    end loop;
    for i in c'range loop c(i) := to_signed(integer(round(h(i) / s * 2.0 ** (W - 1))), W); end loop;
    return c;
  end function;
end package body;

library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;

entity fir_g is
  generic (N : positive; W : positive; type coef_array; COEFS : coef_array;
           function tap(c : coef_array; i : natural) return signed);
  port (clk : in std_logic; x : in signed(11 downto 0); y : out signed(11 + W downto 0));
end entity;

architecture rtl of fir_g is
  type dl is array (0 to N - 1) of signed(11 downto 0);
  signal d : dl := (others => (others => '0'));
begin
  process (clk)
    variable acc : signed(12 + W downto 0);
  begin
    if rising_edge(clk) then
      d <= x & d(0 to N - 2);
      acc := (others => '0');
      for i in 0 to N - 1 loop acc := acc + d(i) * tap(COEFS, i); end loop;
      y <= acc(11 + W downto 0);
    end if;
  end process;
end architecture;

library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
use work.windows.all;

entity tb is end entity;

architecture sim of tb is
  package hann_gen is new work.coef_gen generic map (N => 7, W => 12, window => hann);
  package hamm_gen is new work.coef_gen generic map (N => 7, W => 12, window => hamming);
  package rect_gen is new work.coef_gen generic map (N => 7, W => 12, window => rect);
  constant CH : hann_gen.coefs_t := hann_gen.design(0.2);
  constant CM : hamm_gen.coefs_t := hamm_gen.design(0.2);
  constant CR : rect_gen.coefs_t := rect_gen.design(0.2);
  function tap_h(c : hann_gen.coefs_t; i : natural) return signed is begin return c(i); end function;
  function tap_m(c : hamm_gen.coefs_t; i : natural) return signed is begin return c(i); end function;
  signal clk : std_logic := '0';
  signal x : signed(11 downto 0) := (others => '0');
  signal yh, ym : signed(23 downto 0);
  signal halt : boolean := false;
begin
  clk <= not clk after 5 ns when not halt;
  uh : entity work.fir_g generic map (N => 7, W => 12, coef_array => hann_gen.coefs_t, COEFS => CH, tap => tap_h) port map (clk, x, yh);
  um : entity work.fir_g generic map (7, 12, hamm_gen.coefs_t, CM, tap_m) port map (clk, x, ym);
  process
  begin
    for i in 0 to 6 loop
      report "tap " & integer'image(i) & " hann=" & integer'image(to_integer(CH(i))) & " hamming=" & integer'image(to_integer(CM(i)))
        & " rect=" & integer'image(to_integer(CR(i)));
    end loop;
    for n in 0 to 9 loop
      if n = 1 then x <= to_signed(1000, 12); elsif n = 2 then x <= to_signed(-2048, 12); else x <= (others => '0'); end if;
      wait until rising_edge(clk); wait for 1 ns;
      report "n=" & integer'image(n) & " hann=" & integer'image(to_integer(yh)) & " hamming=" & integer'image(to_integer(ym));
    end loop;
    halt <= true; wait;
  end process;
end architecture;
