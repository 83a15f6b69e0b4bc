library ieee;
use ieee.std_logic_1164.all;
entity tb is end entity;
architecture sim of tb is
  signal a : std_logic := '0';
  signal chain : std_logic_vector(0 to 2000);
begin
  chain(0) <= a;
  g : for i in 1 to 2000 generate
    chain(i) <= not chain(i - 1);
  end generate;
  process
  begin
    wait for 1 ns;
    a <= '1';
    wait for 1 ns;
    report "chain end " & std_logic'image(chain(2000)) & " after deltas";
    a <= '0';
    wait for 1 ns;
    report "chain end " & std_logic'image(chain(2000));
    wait;
  end process;
end architecture;
