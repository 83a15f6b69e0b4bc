-- A value longer than the slices of an aggregate target together stops the simulation.
library ieee;
use ieee.std_logic_1164.all;
entity tb is end;
architecture sim of tb is
  signal hi, lo : std_logic_vector(3 downto 0);
begin
  process
    variable w : std_logic_vector(3 downto 0);
    variable c : std_logic;
  begin
    (hi, lo) <= std_logic_vector'(x"5A");
    wait for 1 ns;
    report "hi=" & to_string(hi) & " lo=" & to_string(lo);
    (w, c) := std_logic_vector'("101010");
    report "not reached";
    wait;
  end process;
end;
