-- A shared bus of guarded drivers as old-style bus models write it: signals of kind bus and register
-- with a resolution function, guarded assignments in blocks whose guards come from enables,
-- disconnection specifications that delay the null transactions, the value a register signal keeps
-- when every driver is disconnected, and a bus signal falling back to the resolution of no drivers.
library ieee;
use ieee.std_logic_1164.all;

entity tb is
end entity;

architecture bench of tb is
  signal en_a, en_b : boolean := false;
  signal bus_sig : std_logic bus := 'Z';
  signal reg_sig : std_logic register := 'U';
  disconnect bus_sig : std_logic after 2 ns;
  disconnect reg_sig : std_logic after 1 ns;
begin
  a : block (en_a)
  begin
    bus_sig <= guarded '1';
    reg_sig <= guarded '1';
  end block;

  b : block (en_b)
  begin
    bus_sig <= guarded '0' after 1 ns;
    reg_sig <= guarded '0';
  end block;

  monitor : process (bus_sig, reg_sig)
  begin
    report "bus " & std_logic'image(bus_sig) & " register " & std_logic'image(reg_sig);
  end process;

  stim : process
  begin
    wait for 5 ns;
    en_a <= true;
    wait for 5 ns;
    en_b <= true;
    wait for 5 ns;
    en_a <= false;
    wait for 5 ns;
    en_b <= false;
    wait for 10 ns;
    en_b <= true;
    wait for 10 ns;
    report "end: bus " & std_logic'image(bus_sig) & " register " & std_logic'image(reg_sig);
    wait;
  end process;
end architecture;
