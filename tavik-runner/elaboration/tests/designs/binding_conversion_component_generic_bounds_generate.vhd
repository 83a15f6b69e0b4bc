-- In a for generate, a configuration specification binds a component whose port subtypes read its generic
-- N, given by the generate parameter, and converts the ports; each instance's input is an expression, so
-- the port is a signal of its own with the bounds of its own iteration.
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
use ieee.numeric_std.all;
entity tb is
end entity;
architecture sim of tb is
  component inc_c is
    generic (N : natural);
    port (x : in std_logic_vector(N - 1 downto 0); z : out std_logic_vector(N - 1 downto 0));
  end component;
  signal v : std_logic_vector(7 downto 0) := x"0d";
begin
  g : for i in 1 to 3 generate
    signal o : std_logic_vector(i downto 0);
    for all : inc_c use entity work.incrementer generic map (W => N)
      port map (a => unsigned(x), std_logic_vector(s) => z);
  begin
    u : inc_c generic map (N => i + 1) port map (x => not v(i downto 0), z => o);
    process
    begin
      wait for 1 ns;
      report integer'image(i) & ": " & to_string(o);
      wait;
    end process;
  end generate;
end architecture;
