-- A generic of an array of unconstrained arrays passed through a component sizes an inner signal; the out port takes its constraint from a descending actual.
library ieee;
use ieee.std_logic_1164.all;
package p is
  type mem_t is array (natural range <>) of std_logic_vector;
end package;

library ieee;
use ieee.std_logic_1164.all;
use work.p.all;
entity cell is
  generic (seed : mem_t);
  port (o : out mem_t);
end entity;
architecture a of cell is
begin
  o <= seed;
end architecture;

library ieee;
use ieee.std_logic_1164.all;
use work.p.all;
entity box is
  generic (seed : mem_t);
  port (o : out mem_t);
end entity;
architecture a of box is
  component cell is
    generic (seed : mem_t);
    port (o : out mem_t);
  end component;
  signal inner : mem_t(seed'range)(seed'element'range);
begin
  c : cell generic map (seed => seed) port map (o => inner);
  o <= inner;
end architecture;

library ieee;
use ieee.std_logic_1164.all;
use work.p.all;
entity tb is
end entity;
architecture t of tb is
  signal r : mem_t(3 downto 1)(0 to 1);
begin
  b : entity work.box generic map (seed => ("01", "10", "11")) port map (o => r);
  process
  begin
    wait for 1 ns;
    report to_string(r(3)) & to_string(r(2)) & to_string(r(1)) & " " & integer'image(r'left);
    wait;
  end process;
end architecture;
