library ieee;
use ieee.std_logic_1164.all;

package p is
  type slv_array is array (natural range <>) of std_logic_vector;
  subtype byte_array is slv_array(open)(7 downto 0);
  function first(a : byte_array) return std_logic_vector;
end package;

package body p is
  function first(a : byte_array) return std_logic_vector is
  begin
    return a(a'left);
  end function;
end package body;

library ieee;
use ieee.std_logic_1164.all;
use work.p.all;

entity tb is
end entity;

architecture sim of tb is
begin
  process
    variable ok : slv_array(0 to 1)(7 downto 0) := (x"12", x"34");
    variable bad : slv_array(0 to 1)(3 downto 0) := (x"1", x"2");
  begin
    report "first " & to_hstring(first(ok));
    report "first " & to_hstring(first(bad));
    wait;
  end process;
end architecture;
