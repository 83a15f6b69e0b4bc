-- A formal package whose generic map reads a generic of its entity (AW => A): the actual package's AW is
-- 5 where A is 4, which only elaboration knows.
library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
package bus_pkg is
  generic (constant AW : positive; constant DW : positive; type tag_t);
  subtype addr_t is unsigned(AW - 1 downto 0);
  subtype data_t is std_logic_vector(DW - 1 downto 0);
end package;

library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
entity mem is
  generic (constant A : positive; package bp is new work.bus_pkg generic map (AW => A, DW => 8, tag_t => boolean));
  port (addr : in bp.addr_t; q : out bp.data_t);
end entity;
architecture rtl of mem is
begin
  q <= std_logic_vector(resize(addr, bp.DW) + A);
end architecture;

library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
entity tb is
end entity;
architecture sim of tb is
  package b5 is new work.bus_pkg generic map (AW => 5, DW => 2 ** 3, tag_t => boolean);
  constant FIVE : positive := 5;
  signal addr : b5.addr_t := "00011";
  signal q : b5.data_t;
begin
  u : entity work.mem generic map (A => 4, bp => b5) port map (addr, q);
  process
  begin
    wait for 1 ns;
    report "q " & to_hstring(q);
    wait;
  end process;
end architecture;
