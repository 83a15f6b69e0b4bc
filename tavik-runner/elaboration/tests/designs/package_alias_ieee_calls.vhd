-- Calls through aliases of the IEEE packages and of the library: built-in functions of math_real and
-- numeric_std, an operator called by its name, and an expanded name through an alias of a library.
library ieee;
use ieee.std_logic_1164.all;
entity tb is end entity;
architecture a of tb is
  alias m is ieee.math_real;
  alias ns is ieee.numeric_std;
  alias lib is ieee;
begin
  process
    variable u : ns.unsigned(7 downto 0);
  begin
    u := ns.to_unsigned(200, 8);
    report real'image(m.sqrt(2.25)) & " " & integer'image(ns.to_integer(u)) & " " & ns.to_string(ns.resize(u, 10))
      & " " & real'image(lib.math_real.floor(2.7)) & " " & ns.to_hstring(ns."+"(u, 1));
    wait;
  end process;
end architecture;
