-- A process drives a vector through a slice of an external name of it, a slice of an alias of one and that
-- alias whole; a second process drives the upper half: each process has one driver per element it drives.
library ieee;
use ieee.std_logic_1164.all;

entity dut is
end entity;
architecture rtl of dut is
  signal v : std_logic_vector(7 downto 0) := (others => '0');
begin
  process (v)
  begin
    report "v=" & to_string(v);
  end process;
end architecture;

library ieee;
use ieee.std_logic_1164.all;

entity tb is
end entity;
architecture sim of tb is
begin
  u : entity work.dut;
  p : process
    alias whole is <<signal .tb.u.v : std_logic_vector(7 downto 0)>>;
  begin
    wait for 1 ns;
    <<signal .tb.u.v : std_logic_vector(7 downto 0)>>(3 downto 0) <= "0101";
    wait for 1 ns;
    whole(3 downto 0) <= "1100";
    wait for 1 ns;
    <<signal .tb.u.v : std_logic_vector(7 downto 0)>>(3 downto 0) <= "0011";
    wait for 2 ns;
    whole <= "11110000";
    wait;
  end process;
  q : process
  begin
    wait for 4 ns;
    <<signal .tb.u.v : std_logic_vector(7 downto 0)>>(7 downto 4) <= "1010";
    wait;
  end process;
end architecture;
