library ieee;
use ieee.std_logic_1164.all, ieee.numeric_std.all;
library utils;
use utils.str_pkg.all;
use utils.math_pkg.checksum;
entity tb is
end entity tb;
architecture sim of tb is
begin
  process
    variable u : unsigned(7 downto 0) := x"a5";
  begin
    report "[" & padded(hex(to_integer(u), 4), 8) & "] sum=" & integer'image(checksum(u));
    wait;
  end process;
end architecture sim;
