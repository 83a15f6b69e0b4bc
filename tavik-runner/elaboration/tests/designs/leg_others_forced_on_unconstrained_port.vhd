library ieee;
use ieee.std_logic_1164.all;
entity sub is port (o : out std_logic_vector; b : in std_logic); end entity;
architecture a of sub is
begin
  o <= (others => '0');
  process begin
    wait for 1 ns;
    o <= force (others => '1');
    wait for 1 ns;
    o <= force (others => 'Z') when b = '1' else (o'range => 'L');
    wait for 1 ns;
    o <= release;
    wait;
  end process;
end architecture;
library ieee;
use ieee.std_logic_1164.all;
entity tb is end entity;
architecture s of tb is
  signal v : std_logic_vector(2 downto 0);
begin
  u : entity work.sub port map (v, '1');
  process begin
    for i in 0 to 3 loop
      wait for 0.5 ns;
      report to_string(v);
      wait for 0.5 ns;
    end loop;
    wait;
  end process;
end architecture;
