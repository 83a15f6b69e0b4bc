library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;

entity counter is
  generic (START : natural := 0);
  port (clk : in std_logic; count : out unsigned(3 downto 0) := to_unsigned(START, 4));
end entity counter;

architecture rtl of counter is
begin
  process (clk) is
  begin
    if rising_edge(clk) then
      count <= count + 1;
    end if;
  end process;
end architecture rtl;

library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;

entity tb is
end entity tb;

architecture sim of tb is
  signal clk : std_logic := '0';
  signal levels : integer_vector(0 to 2);
begin
  g : for i in levels'range generate
    u : entity work.counter generic map (START => 3 * i) port map (clk => clk, to_integer(count) => levels(i));
  end generate g;

  process (levels) is
  begin
    report "levels = " & to_string(levels(0)) & " " & to_string(levels(1)) & " " & to_string(levels(2));
  end process;

  process is
  begin
    for i in 1 to 2 loop
      wait for 1 ns;
      clk <= '1';
      wait for 1 ns;
      clk <= '0';
    end loop;
    wait;
  end process;
end architecture sim;
