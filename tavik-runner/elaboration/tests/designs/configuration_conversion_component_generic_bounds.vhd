-- A configuration declaration binds a component whose port subtypes read its generic N, given by the
-- enclosing entity's generic, and converts the ports; the instance associates the input with an expression,
-- which makes the port a signal of its own bounded by N. The test bench instantiates the configuration.
library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
entity incrementer is
  generic (W : natural := 4);
  port (a : in unsigned(W - 1 downto 0); s : out unsigned(W - 1 downto 0));
end entity;
architecture rtl of incrementer is
begin
  s <= a + 1;
end architecture;

library ieee;
use ieee.std_logic_1164.all;
entity odd_step is
  generic (M : natural);
  port (i : in std_logic_vector(M - 1 downto 0); o : out std_logic_vector(M - 1 downto 0));
end entity;
architecture structure of odd_step is
  component inc_c is
    generic (N : natural);
    port (x : in std_logic_vector(N - 1 downto 0); z : out std_logic_vector(N - 1 downto 0));
  end component;
begin
  u : inc_c generic map (N => M) port map (x => i(M - 1 downto 1) & '1', z => o);
end architecture;

library ieee;
use ieee.numeric_std.all;
configuration odd_step_cfg of odd_step is
  for structure
    for u : inc_c
      use entity work.incrementer generic map (W => N) port map (a => unsigned(x), std_logic_vector(s) => z);
    end for;
  end for;
end configuration;

library ieee;
use ieee.std_logic_1164.all;
entity tb is
end entity;
architecture sim of tb is
  signal i5, o5 : std_logic_vector(4 downto 0) := "10100";
  signal i3, o3 : std_logic_vector(2 downto 0) := "011";
begin
  five : configuration work.odd_step_cfg generic map (M => 5) port map (i5, o5);
  three : configuration work.odd_step_cfg generic map (M => 3) port map (i3, o3);
  process
  begin
    wait for 1 ns;
    report "o5=" & to_string(o5) & " o3=" & to_string(o3);
    i5 <= "11110";
    i3 <= "111";
    wait for 1 ns;
    report "o5=" & to_string(o5) & " o3=" & to_string(o3);
    wait;
  end process;
end architecture;
