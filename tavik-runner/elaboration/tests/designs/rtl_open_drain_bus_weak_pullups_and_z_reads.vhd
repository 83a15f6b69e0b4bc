library ieee;
use ieee.std_logic_1164.all;
use ieee.std_logic_unsigned.all;

entity od_node is
  port (pull_low : in std_logic; line : inout std_logic; seen : out std_logic);
end entity;

architecture rtl of od_node is
begin
  line <= '0' when pull_low = '1' else 'Z';
  seen <= to_x01(line);
end architecture;

library ieee;
use ieee.std_logic_1164.all;
use ieee.std_logic_arith.all;
use ieee.std_logic_unsigned.all;

entity tb is
end entity;

architecture sim of tb is
  signal sda : std_logic;
  signal pulls : std_logic_vector(2 downto 0) := "000";
  signal seen : std_logic_vector(2 downto 0);
  signal data_bus : std_logic_vector(3 downto 0) := "ZZZZ";
begin
  g : for i in 0 to 2 generate
    n : entity work.od_node port map (pulls(i), sda, seen(i));
  end generate;
  sda <= 'H';

  process
  begin
    for k in 0 to 7 loop
      pulls <= conv_std_logic_vector(k, 3);
      wait for 1 ns;
      report "pulls " & to_string(pulls) & " line " & std_logic'image(sda) & " seen " & to_string(seen);
    end loop;
    report "conv_integer of a floating bus follows";
    report "value " & integer'image(conv_integer(data_bus));
    data_bus <= "1Z0Z";
    wait for 1 ns;
    report "bus " & to_string(data_bus) & " is_x " & boolean'image(is_x(data_bus)) & " to_x01 "
      & to_string(to_x01(data_bus));
    wait;
  end process;
end architecture;
