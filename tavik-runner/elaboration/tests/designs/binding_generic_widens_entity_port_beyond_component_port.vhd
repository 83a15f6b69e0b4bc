library ieee;
use ieee.std_logic_1164.all;

entity reg is
  generic (W : positive := 4);
  port (d : in std_logic_vector(W - 1 downto 0); q : out std_logic_vector(W - 1 downto 0));
end entity;

architecture rtl of reg is
begin
  q <= d;
end architecture;

library ieee;
use ieee.std_logic_1164.all;

entity tb is
end entity;

architecture test of tb is
  component reg is
    generic (W : positive := 4);
    port (d : in std_logic_vector(W - 1 downto 0); q : out std_logic_vector(W - 1 downto 0));
  end component;
  -- the binding widens the entity to 8 bits, while the component port keeps the component's 4 bits: the
  -- elaboration fails, although the entity's port and the actual have 8 bits each
  for u : reg use entity work.reg generic map (W => 8);
  signal a, b : std_logic_vector(7 downto 0) := (others => '1');
begin
  u : reg port map (d => a, q => b);
  process
  begin
    wait for 1 ns;
    report "b = " & to_hstring(b);
    wait;
  end process;
end architecture;
