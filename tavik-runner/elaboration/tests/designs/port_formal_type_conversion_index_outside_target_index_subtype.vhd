-- A type conversion around an out port's formal keeps the formal's index range, and -2 is outside
-- unsigned's natural index subtype.
library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
use ieee.fixed_pkg.all;

entity src is
  port (f : out ufixed(1 downto -2));
end entity;

architecture a of src is
begin
  f <= to_ufixed(2.75, 1, -2);
end architecture;

entity tb is
end entity;

library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
use ieee.fixed_pkg.all;

architecture sim of tb is
  signal out_u : unsigned(3 downto 0);
begin
  u : entity work.src port map (unsigned(f) => out_u);
  process
  begin
    wait for 1 ns;
    report "out_u = " & to_string(out_u);
    wait;
  end process;
end architecture;
