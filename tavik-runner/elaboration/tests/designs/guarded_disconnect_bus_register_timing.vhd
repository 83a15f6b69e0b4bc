library ieee;
use ieee.std_logic_1164.all;

entity tb is
end entity tb;

architecture sim of tb is
  signal en1, en2 : boolean := false;
  signal d1, d2 : std_logic := '0';
  signal bus_s : std_logic bus;
  signal reg_s : std_logic register := 'U';
  disconnect bus_s : std_logic after 2 ns;
  disconnect reg_s : std_logic after 3 ns;
  signal plain : std_logic := '0';
begin
  b1 : block (en1)
  begin
    bus_s <= guarded d1 after 1 ns;
    reg_s <= guarded d1;
    plain <= guarded d1 after 1 ns;
  end block;

  b2 : block (en2)
  begin
    bus_s <= guarded d2 after 1 ns;
    reg_s <= guarded d2 after 1 ns;
  end block;

  stim : process
  begin
    wait for 10 ns;
    en1 <= true;
    d1 <= '1';
    wait for 10 ns;
    d1 <= '0';
    wait for 10 ns;
    en1 <= false;
    wait for 10 ns;
    d2 <= '1';
    en2 <= true;
    wait for 10 ns;
    en1 <= true;
    wait for 10 ns;
    en1 <= false;
    en2 <= false;
    wait for 10 ns;
    d1 <= '1';
    wait for 10 ns;
    wait;
  end process;

  mon_bus : process (bus_s)
  begin
    report "bus " & std_logic'image(bus_s);
  end process;
  mon_reg : process (reg_s)
  begin
    report "reg " & std_logic'image(reg_s);
  end process;
  mon_plain : process (plain)
  begin
    report "plain " & std_logic'image(plain);
  end process;
end architecture sim;
