library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
use work.dp_pkg.all;

-- N lanes, each a MAC; lane 0 is a spare whose binding the configurations choose apart from the others.
entity mac_array is
  generic (N : positive := 4);
  port (
    clk, clr : in std_logic;
    a, b     : in word_array(0 to N - 1);
    acc      : out acc_array(0 to N - 1));
end entity;

architecture struct of mac_array is
begin
  spare : mac generic map (W => 8) port map (clk, clr, a(0), b(0), acc(0));
  lanes : for i in 1 to N - 1 generate
    lane : mac generic map (W => 8) port map (clk, clr, a(i), b(i), acc(i));
  end generate;
end architecture;
