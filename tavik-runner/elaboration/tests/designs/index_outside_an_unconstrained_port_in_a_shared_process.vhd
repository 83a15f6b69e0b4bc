-- A process shared by two instances reads its unconstrained port at an index that fits the wider one only:
-- the narrower instance fails at the first edge that reaches past its range.
library ieee;
use ieee.std_logic_1164.all;

entity picker is
  port (clk : in std_logic; d : in std_logic_vector; at : in natural; q : out std_logic);
end entity;

architecture rtl of picker is
begin
  process (clk)
  begin
    if rising_edge(clk) then
      q <= d(at);
    end if;
  end process;
end architecture;

library ieee;
use ieee.std_logic_1164.all;

entity tb is
end entity;

architecture sim of tb is
  signal clk : std_logic := '0';
  signal at : natural := 0;
  signal a : std_logic_vector(0 to 3) := "1010";
  signal b : std_logic_vector(0 to 7) := "11001100";
  signal qa, qb : std_logic;
begin
  clk <= not clk after 5 ns;
  ua : entity work.picker port map (clk => clk, d => a, at => at, q => qa);
  ub : entity work.picker port map (clk => clk, d => b, at => at, q => qb);
  process
  begin
    for i in 0 to 7 loop
      at <= i;
      wait until rising_edge(clk);
      wait for 1 ns;
      report "at " & integer'image(i) & " " & std_logic'image(qa) & std_logic'image(qb);
    end loop;
    wait;
  end process;
end architecture;
