-- scaler with formal/actual conversions in port maps and named association into fixed_pkg calls
library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
use ieee.fixed_pkg.all;
use ieee.fixed_float_types.all;

entity scaler is
  generic (GAIN : real := 1.5; OUT_H : integer := 5; OUT_L : integer := -6);
  port (clk : in std_logic;
        din : in sfixed(3 downto -8);
        dout : out sfixed(OUT_H downto OUT_L);
        ovf : out boolean);
end entity;

architecture rtl of scaler is
begin
  process (clk)
    variable p : sfixed(din'high + 4 downto din'low - 4);
    variable q : dout'subtype;
  begin
    if rising_edge(clk) then
      p := resize(arg => din * GAIN, left_index => p'high, right_index => p'low,
                  overflow_style => fixed_wrap, round_style => fixed_truncate);
      q := resize(arg => p, size_res => q, round_style => fixed_round, overflow_style => fixed_saturate);
      ovf <= to_real(p) > to_real(q) + 0.5 or to_real(p) < to_real(q) - 0.5;
      dout <= q;
    end if;
  end process;
end architecture;

library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
use ieee.fixed_pkg.all;
use ieee.fixed_float_types.all;

entity tb is
end entity;

architecture sim of tb is
  signal clk : std_logic := '0';
  signal s_in : signed(11 downto 0) := (others => '0');
  signal y_slv : std_logic_vector(11 downto 0);
  signal y2 : sfixed(2 downto -3);
  signal o1, o2 : boolean;
  signal run : boolean := true;
begin
  clk <= not clk after 5 ns when run;
  u1 : entity work.scaler
    generic map (GAIN => -2.75)
    port map (clk => clk,
              din => to_sfixed(s_in, 3, -8),
              to_slv(dout) => y_slv,
              ovf => o1);
  u2 : entity work.scaler
    generic map (GAIN => 0.3, OUT_H => 2, OUT_L => -3)
    port map (clk, to_sfixed(arg => s_in, left_index => 3, right_index => -8), y2, o2);
  process
    variable y1 : sfixed(5 downto -6);
  begin
    for i in -8 to 8 loop
      s_in <= to_signed(i * 255, 12);
      wait until rising_edge(clk);
      wait until falling_edge(clk);
      y1 := to_sfixed(y_slv, y1);
      report "in " & to_string(to_sfixed(s_in, 3, -8)) & " -> " & to_string(y1) & " ovf " & boolean'image(o1)
        & " | " & to_string(y2) & " ovf " & boolean'image(o2)
        & " int " & integer'image(to_integer(y1)) & " " & integer'image(to_integer(arg => y2, round_style => fixed_truncate, overflow_style => fixed_wrap));
    end loop;
    run <= false;
    wait;
  end process;
end architecture;
