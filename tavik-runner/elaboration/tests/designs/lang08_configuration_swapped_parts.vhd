library ieee; use ieee.std_logic_1164.all;
entity inv is port (a : in std_logic_vector(3 downto 0); y : out std_logic_vector(3 downto 0)); end entity;
architecture a of inv is begin y <= not a; end architecture;
library ieee; use ieee.std_logic_1164.all;
entity tb is end entity;
architecture sim of tb is
  component buf is port (i : in std_logic_vector(3 downto 0); o : out std_logic_vector(3 downto 0)); end component;
  for all : buf use entity work.inv port map (a(3 downto 2) => i(1 downto 0), a(1 downto 0) => i(3 downto 2), y => o);
  signal x : std_logic_vector(3 downto 0) := "0011";
  signal z : std_logic_vector(3 downto 0);
begin
  u: buf port map (i => x, o => z);
  process begin wait for 1 ns; report to_string(z); wait; end process;
end architecture;
