library ieee;
use ieee.std_logic_1164.all;
use work.all;
use work.cfg_pkg.all;

entity tb is
end tb;

architecture sim of tb is
  signal clk : std_logic := '0';
  signal push : std_logic := '1';
  signal count : integer;
begin
  u : entity fifo port map (clk, push, count);
  clk <= not clk after 5 ns when now < 100 ns;
  process
  begin
    wait for 100 ns;
    report "depth " & integer'image(DEPTH) & " count " & integer'image(count);
    wait;
  end process;
end sim;
