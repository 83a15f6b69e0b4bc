library ieee;
use ieee.std_logic_1164.all;

entity dut is
end entity;

architecture rtl of dut is
  signal state : std_logic_vector(3 downto 0) := "0000";
  alias upper is state(3 downto 2);
begin
end architecture;

library ieee;
use ieee.std_logic_1164.all;

entity tb is
end entity;

architecture sim of tb is
begin
  u : entity work.dut;

  process
    alias up is <<signal .tb.u.upper : std_logic_vector(1 downto 0)>>;
  begin
    report "up=" & to_string(up);
    wait;
  end process;
end architecture;
