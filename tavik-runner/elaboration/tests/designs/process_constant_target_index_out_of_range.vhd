-- A process constant initialised from a signal indexes a target outside the signal's index range.
library ieee;
use ieee.std_logic_1164.all;
entity tb is end;
architecture sim of tb is
  signal s : std_logic_vector(0 to 7) := (others => '0');
  signal n_sig : natural := 9;
begin
  process
    constant k : natural := n_sig;
  begin
    s(k) <= '1';
    wait;
  end process;
end;
