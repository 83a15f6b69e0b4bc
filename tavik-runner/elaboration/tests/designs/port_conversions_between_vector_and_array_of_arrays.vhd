-- Conversion functions between a flat vector and an array of arrays on both sides of a port association.
library ieee;
use ieee.std_logic_1164.all;
package p is
  type mem_t is array (natural range <>) of std_logic_vector;
  function to_mem(v : std_logic_vector) return mem_t;
  function to_flat(m : mem_t) return std_logic_vector;
end package;
package body p is
  function to_mem(v : std_logic_vector) return mem_t is
    variable r : mem_t(0 to 1)(v'length / 2 - 1 downto 0);
  begin
    r(0) := v(v'high downto v'high - v'length / 2 + 1);
    r(1) := v(v'high - v'length / 2 downto v'low);
    return r;
  end function;
  function to_flat(m : mem_t) return std_logic_vector is
  begin
    return m(0) & m(1);
  end function;
end package body;

library ieee;
use ieee.std_logic_1164.all;
use work.p.all;
entity swapper is
  port (i : in mem_t(0 to 1)(3 downto 0); o : out mem_t(0 to 1)(3 downto 0));
end entity;
architecture a of swapper is
begin
  o <= (i(1), i(0));
end architecture;

library ieee;
use ieee.std_logic_1164.all;
use work.p.all;
entity tb is
end entity;
architecture t of tb is
  signal x : std_logic_vector(7 downto 0) := x"3c";
  signal y : std_logic_vector(7 downto 0);
begin
  u : entity work.swapper port map (i => to_mem(x), to_flat(o) => y);
  process
  begin
    wait for 1 ns;
    report "y " & to_hstring(y);
    x <= x"a5";
    wait for 1 ns;
    report "y " & to_hstring(y);
    wait;
  end process;
end architecture;
