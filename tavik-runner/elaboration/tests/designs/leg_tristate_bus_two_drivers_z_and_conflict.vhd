library ieee;
use ieee.std_logic_1164.all;

entity driver is
  port (en : in std_logic; d : in std_logic_vector(7 downto 0); bus_io : inout std_logic_vector(7 downto 0));
end entity;

architecture rtl of driver is
begin
  bus_io <= d when en = '1' else (others => 'Z');
end architecture;

library ieee;
use ieee.std_logic_1164.all;

entity tb is
end entity;

architecture sim of tb is
  signal data_bus : std_logic_vector(7 downto 0);
  signal en_a, en_b : std_logic := '0';
  signal pull : std_logic_vector(7 downto 0) := (others => 'L');
begin
  a : entity work.driver port map (en_a, x"3C", data_bus);
  b : entity work.driver port map (en_b, x"0F", data_bus);
  data_bus <= pull;

  process
  begin
    wait for 1 ns;
    report "none enabled: " & to_string(data_bus) & " as 01: " & to_string(to_x01(data_bus));
    en_a <= '1';
    wait for 1 ns;
    report "a enabled: " & to_string(data_bus);
    en_b <= '1';
    wait for 1 ns;
    report "both enabled: " & to_string(data_bus) & " is_x " & boolean'image(is_x(data_bus));
    en_a <= '0';
    pull <= (others => 'H');
    wait for 1 ns;
    report "b enabled with pull-ups: " & to_string(data_bus);
    en_b <= '0';
    wait for 1 ns;
    report "pull-ups only: " & to_string(data_bus) & " hex " & to_hstring(to_x01(data_bus));
    assert to_x01(data_bus) = x"FF" report "pull-ups do not read as ones" severity error;
    wait;
  end process;
end architecture;
