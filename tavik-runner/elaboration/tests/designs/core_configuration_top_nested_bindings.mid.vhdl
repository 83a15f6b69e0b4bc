library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;

entity stage is
  generic (K : integer := 1);
  port (clk : in std_logic; x : in signed(11 downto 0); y : out signed(11 downto 0));
end entity;

architecture pair of stage is
  component filt is
    generic (COEF : integer := 1; NAME : string := "filt");
    port (clk : in std_logic; x : in signed(11 downto 0); y : out signed(11 downto 0));
  end component;
  signal t : signed(11 downto 0);
begin
  f1 : filt generic map (COEF => K) port map (clk, x, t);
  f2 : filt generic map (COEF => -1) port map (clk, t, y);
end architecture;

configuration stage_fast of stage is
  for pair
    for all : filt
      use entity work.filt(fast);
    end for;
  end for;
end configuration;
