-- polyphase FIR with generic coefficient sets, component/configuration, blocks and concurrent procedure calls
library ieee;
use ieee.std_logic_1164.all;
use ieee.fixed_pkg.all;
use ieee.fixed_float_types.all;

package coef_pkg is
  constant CW : integer := 12;
  subtype coef_t is sfixed(1 downto -CW);
  type coef_arr is array (natural range <>) of coef_t;
  constant LOWPASS : coef_arr;
  function scale(c : coef_arr; g : real) return coef_arr;
  procedure check_range(signal s : in sfixed; constant lo, hi : real; constant tag : string);
end package;

package body coef_pkg is
  function make return coef_arr is
    variable r : coef_arr(0 to 6);
    constant taps : real_vector := (-0.02, 0.06, 0.25, 0.42, 0.25, 0.06, -0.02);
  begin
    for i in r'range loop
      r(i) := to_sfixed(taps(i), coef_t'high, coef_t'low);
    end loop;
    return r;
  end function;
  constant LOWPASS : coef_arr := make;
  function scale(c : coef_arr; g : real) return coef_arr is
    variable r : coef_arr(c'range);
  begin
    for i in c'range loop
      r(i) := resize(c(i) * g, coef_t'high, coef_t'low, fixed_saturate, fixed_round);
    end loop;
    return r;
  end function;
  procedure check_range(signal s : in sfixed; constant lo, hi : real; constant tag : string) is
  begin
    assert to_real(s) >= lo and to_real(s) <= hi
      report tag & " out of range: " & to_string(s) severity warning;
  end procedure;
end package body;

library ieee;
use ieee.std_logic_1164.all;
use ieee.fixed_pkg.all;
use work.coef_pkg.all;

entity fir is
  generic (COEFS : coef_arr; DW : integer := 10);
  port (clk : in std_logic;
        x : in sfixed(1 downto -DW);
        y : out sfixed(4 downto -DW));
end entity;

architecture direct of fir is
  type taps_t is array (COEFS'range) of sfixed(1 downto -DW);
  signal taps : taps_t := (others => (others => '0'));
begin
  process (clk)
    variable acc : sfixed(4 downto -DW);
  begin
    if rising_edge(clk) then
      taps <= x & taps(taps'low to taps'high - 1);
      acc := (others => '0');
      for i in taps'range loop
        acc := resize(acc + taps(i) * COEFS(i), acc);
      end loop;
      y <= acc;
    end if;
  end process;
end architecture;

architecture transposed of fir is
  type acc_t is array (COEFS'range) of sfixed(4 downto -DW);
  signal z : acc_t := (others => (others => '0'));
begin
  process (clk)
  begin
    if rising_edge(clk) then
      for i in COEFS'low to COEFS'high - 1 loop
        z(i) <= resize(z(i + 1) + x * COEFS(COEFS'high - i), z(i));
      end loop;
      z(COEFS'high) <= resize(x * COEFS(0), z(0));
    end if;
  end process;
  y <= z(COEFS'low);
end architecture;

library ieee;
use ieee.std_logic_1164.all;
use ieee.fixed_pkg.all;
use work.coef_pkg.all;

entity tb is
end entity;

architecture sim of tb is
  component fir_c is
    generic (COEFS : coef_arr; DW : integer := 10);
    port (clk : in std_logic; x : in sfixed(1 downto -DW); y : out sfixed(4 downto -DW));
  end component;
  signal clk : std_logic := '0';
  signal x : sfixed(1 downto -10) := (others => '0');
  signal y1, y2, y3 : sfixed(4 downto -10);
  signal done : boolean := false;
  for u1 : fir_c use entity work.fir(direct);
  for u2 : fir_c use entity work.fir(transposed);
begin
  clk <= not clk after 5 ns when not done;
  u1 : fir_c generic map (COEFS => LOWPASS) port map (clk, x, y1);
  u2 : fir_c generic map (COEFS => LOWPASS) port map (clk, x, y2);
  b3 : block
    constant G : real := 2.0;
  begin
    u3 : entity work.fir(direct) generic map (COEFS => scale(LOWPASS, G), DW => 10) port map (clk, x, y3);
  end block;
  check_range(y1, -1.0, 1.0, "y1");
  process
  begin
    for n in 0 to 19 loop
      if n = 2 or n = 10 or n = 11 then
        x <= to_sfixed(0.99, x);
      elsif n < 16 then
        x <= to_sfixed(0, x);
      else
        x <= to_sfixed(-0.5, x);
      end if;
      wait until rising_edge(clk);
      wait for 1 ns;
      report integer'image(n) & ": " & to_string(y1) & " " & to_string(y2) & " " & real'image(to_real(y3))
        & " same=" & boolean'image(y1 = y2);
    end loop;
    done <= true;
    wait;
  end process;
end architecture;
