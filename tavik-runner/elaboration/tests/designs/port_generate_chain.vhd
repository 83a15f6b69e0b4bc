-- A shift register of for-generate stages, each driving one element of a shared vector through its out
-- port and reading the one before it; the first element comes from the out port of a stimulus entity.
library ieee;
use ieee.std_logic_1164.all;

entity stage is
  port (clk : in std_logic; d : in std_logic; q : out std_logic);
end entity;

architecture rtl of stage is
begin
  process (clk)
  begin
    if rising_edge(clk) then
      q <= d;
    end if;
  end process;
end architecture;

library ieee;
use ieee.std_logic_1164.all;

entity pulse is
  port (clk : in std_logic; q : out std_logic);
end entity;

architecture rtl of pulse is
begin
  process
  begin
    q <= '1';
    wait until rising_edge(clk);
    q <= '0';
    wait;
  end process;
end architecture;

library ieee;
use ieee.std_logic_1164.all;

entity tb is
end entity;

architecture sim of tb is
  constant N : integer := 8;
  signal clk : std_logic := '0';
  signal chain : std_logic_vector(0 to N);
  signal running : boolean := true;
begin
  clk <= not clk after 5 ns when running else '0';
  first : entity work.pulse port map (clk => clk, q => chain(0));
  gen : for i in 0 to N - 1 generate
    u : entity work.stage port map (clk => clk, d => chain(i), q => chain(i + 1));
  end generate;

  process
  begin
    wait until rising_edge(clk);
    for i in 1 to N + 2 loop
      wait until rising_edge(clk);
      wait for 1 ns;
      report "chain = " & to_string(chain);
    end loop;
    running <= false;
    wait;
  end process;
end architecture;
