library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
library prims;
use prims.prim_components.all;

entity parity_reg is
  port (clk_in : in std_logic; ce, rst : in std_logic; d : in std_logic_vector(3 downto 0); q : out std_logic);
end entity;

architecture netlist of parity_reg is
  signal clk, p : std_logic;
  attribute keep : string;
  attribute keep of p : signal is "TRUE";
begin
  clkbuf_i : CLKBUF generic map (SIM_DEVICE => "FAMILY_B", CLK_PERIOD_NS => 8.0) port map (O => clk, I => clk_in);
  lut_i : LUT_4 generic map (INIT => X"6996") port map (O => p, I0 => d(0), I1 => d(1), I2 => d(2), I3 => d(3));
  ff_i : FF_RE generic map (INIT => '1') port map (Q => q, C => clk, CE => ce, D => p, R => rst);
end architecture;

library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;

entity tb is end entity;

architecture sim of tb is
  signal clk : std_logic := '0';
  signal ce : std_logic := '1';
  signal rst : std_logic := '0';
  signal d : std_logic_vector(3 downto 0) := "0000";
  signal q : std_logic;
begin
  clk <= not clk after 4 ns;
  dut : entity work.parity_reg port map (clk, ce, rst, d, q);
  process
  begin
    wait for 1 ns;
    report "init q=" & std_logic'image(q);
    for i in 0 to 15 loop
      d <= std_logic_vector(to_unsigned(i, 4));
      wait until rising_edge(clk);
      wait for 1 ns;
      report "d=" & to_string(d) & " q=" & std_logic'image(q);
    end loop;
    rst <= '1';
    wait until rising_edge(clk);
    wait for 1 ns;
    report "rst q=" & std_logic'image(q);
    std.env.finish;
  end process;
end architecture;
