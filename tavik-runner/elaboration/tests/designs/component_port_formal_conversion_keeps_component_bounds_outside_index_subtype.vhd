-- The bound entity port takes the component port's bounds 1 downto -2, which unsigned(f) around the
-- component port cannot keep.
library ieee;
use ieee.std_logic_1164.all;
use ieee.fixed_pkg.all;

entity src is
  port (f : out ufixed);
end entity;

architecture a of src is
begin
  f <= to_ufixed(2.75, f'high, f'low);
end architecture;

library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
use ieee.fixed_pkg.all;

entity tb is
end entity;

architecture sim of tb is
  component src is
    port (f : out ufixed(1 downto -2));
  end component;
  signal u : unsigned(3 downto 0);
  signal v : unsigned(3 downto 0);
begin
  k1 : component src port map (unsigned(f) => u);
  process
  begin
    wait for 1 ns;
    report "u = " & to_string(u);
    wait;
  end process;
end architecture;
