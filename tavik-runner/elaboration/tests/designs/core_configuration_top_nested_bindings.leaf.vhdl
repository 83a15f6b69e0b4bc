library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;

entity filt is
  generic (COEF : integer := 1; NAME : string := "filt");
  port (clk : in std_logic; x : in signed(11 downto 0); y : out signed(11 downto 0));
end entity;

architecture fast of filt is
begin
  process (clk)
  begin
    if rising_edge(clk) then
      y <= resize(x * to_signed(COEF, 6), 12);
    end if;
  end process;
end architecture;

architecture slow of filt is
  signal d : signed(11 downto 0) := (others => '0');
begin
  process (clk)
  begin
    if rising_edge(clk) then
      d <= resize(x * to_signed(COEF, 6), 12);
      y <= d;
    end if;
  end process;
end architecture;
