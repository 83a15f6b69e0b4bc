-- An external name of type bit on a std_logic signal.
library ieee;
use ieee.std_logic_1164.all;

entity flop is
end entity flop;

architecture rtl of flop is
  signal q : std_logic := '1';
begin
end architecture rtl;

entity tb is
end entity tb;

architecture sim of tb is
begin
  u_flop : entity work.flop;

  process
  begin
    report "q " & bit'image(<<signal .tb.u_flop.q : bit>>);
    wait;
  end process;
end architecture sim;
