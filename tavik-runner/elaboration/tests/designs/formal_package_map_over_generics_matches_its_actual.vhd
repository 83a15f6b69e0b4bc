-- Formal packages whose generic maps read generics of their entity, given actual packages whose generics
-- have the same values, in instances of several widths, one of them inside a generate.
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
  generic (constant A : positive; constant D : positive := 8;
           package bp is new work.bus_pkg generic map (AW => A, DW => D, tag_t => boolean));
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
  package b3 is new work.bus_pkg generic map (AW => 3, DW => 12, tag_t => boolean);
  signal addr5 : b5.addr_t := "00011";
  signal q5 : b5.data_t;
  signal addr3 : b3.addr_t := "110";
  signal q3 : b3.data_t;
begin
  u5 : entity work.mem generic map (A => 5, bp => b5) port map (addr5, q5);
  g : for i in 3 to 3 generate
    u3 : entity work.mem generic map (A => i, D => 4 * i, bp => b3) port map (addr3, q3);
  end generate;
  process
  begin
    wait for 1 ns;
    report "q5 " & to_hstring(q5) & " q3 " & to_hstring(q3);
    wait;
  end process;
end architecture;
