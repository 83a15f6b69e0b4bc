library ieee;
use ieee.fixed_float_types.all;
package fx_trunc is new ieee.fixed_generic_pkg
  generic map (fixed_round_style => fixed_truncate, fixed_overflow_style => fixed_wrap,
               fixed_guard_bits => 0, no_warning => true);

library ieee;
use ieee.std_logic_1164.all;
entity scaler is
  generic (package fx is new ieee.fixed_generic_pkg generic map (<>);
           gain : real);
  port (clk : in std_logic;
        x : in fx.sfixed(3 downto -8);
        y : out fx.sfixed(3 downto -8);
        u : out fx.ufixed(4 downto -4));
end entity;
architecture rtl of scaler is
  use fx.all;
  constant g : sfixed(3 downto -8) := to_sfixed(gain, 3, -8);
begin
  process (clk)
  begin
    if rising_edge(clk) then
      y <= resize(x * g, y'high, y'low);
      u <= resize(ufixed(abs x), 4, -4);
    end if;
  end process;
end architecture;

library ieee;
use ieee.std_logic_1164.all;
entity tb is end entity;
architecture sim of tb is
  signal clk : std_logic := '0';
  signal x1, y1 : ieee.fixed_pkg.sfixed(3 downto -8) := (others => '0');
  signal u1 : ieee.fixed_pkg.ufixed(4 downto -4);
  signal x2, y2 : work.fx_trunc.sfixed(3 downto -8) := (others => '0');
  signal u2 : work.fx_trunc.ufixed(4 downto -4);
  signal n : natural := 0;
begin
  clk <= not clk after 5 ns when n < 6;
  s1 : entity work.scaler generic map (fx => ieee.fixed_pkg, gain => 2.7) port map (clk, x1, y1, u1);
  s2 : entity work.scaler generic map (fx => work.fx_trunc, gain => 2.7) port map (clk, x2, y2, u2);
  process (clk)
    variable v : real;
  begin
    if falling_edge(clk) then
      v := -3.3 + 1.37 * real(n);
      x1 <= ieee.fixed_pkg.to_sfixed(v, 3, -8);
      x2 <= work.fx_trunc.to_sfixed(v, 3, -8);
      n <= n + 1;
      report "n=" & integer'image(n) & " sat/round " & ieee.fixed_pkg.to_string(y1) & " " &
             ieee.fixed_pkg.to_string(u1) & " wrap/trunc " & work.fx_trunc.to_string(y2) & " " &
             work.fx_trunc.to_string(u2);
    end if;
  end process;
end architecture;
