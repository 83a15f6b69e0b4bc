library ieee;
use ieee.std_logic_1164.all;

package p is
  type slv_array is array (natural range <>) of std_logic_vector;
  subtype byte_array is slv_array(open)(7 downto 0);
end package;

library ieee;
use ieee.std_logic_1164.all;
use work.p.all;

entity sink is
  port (bytes : in byte_array);
end entity;

architecture rtl of sink is
begin
  process
  begin
    report integer'image(bytes'length) & " " & integer'image(bytes(bytes'left)'length);
    wait;
  end process;
end architecture;

library ieee;
use ieee.std_logic_1164.all;
use work.p.all;

entity tb is
end entity;

architecture sim of tb is
  signal w : slv_array(1 to 2)(11 downto 0);
begin
  u : entity work.sink port map (bytes => w);
end architecture;
