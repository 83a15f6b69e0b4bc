library ieee;
use ieee.std_logic_1164.all;

entity dut is
end entity;

architecture rtl of dut is
  signal state : std_logic_vector(3 downto 0) := "0000";
  alias st is state;
  constant limit : integer := 12;
  alias lim is limit;
begin
  process
  begin
    wait for 1 ns;
    state <= "1001";
    wait;
  end process;
end architecture;

library ieee;
use ieee.std_logic_1164.all;

entity tb is
end entity;

architecture sim of tb is
  alias s is <<signal .tb.u.st : std_logic_vector(3 downto 0)>>;
  alias l is <<constant .tb.u.lim : integer>>;
begin
  u : entity work.dut;

  process
  begin
    report "s=" & to_string(s) & " l=" & integer'image(l);
    wait for 2 ns;
    report "s=" & to_string(s);
    wait;
  end process;
end architecture;
