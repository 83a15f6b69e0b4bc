library ieee;
use ieee.std_logic_1164.all;
package p is
  type mode_t is (slow, fast);
  subtype word is std_logic_vector(7 downto 0);
  function default_depth(m : mode_t) return positive;
end package;
package body p is
  function default_depth(m : mode_t) return positive is
  begin
    if m = fast then return 32; else return 4; end if;
  end function;
end package body;
library ieee;
use ieee.std_logic_1164.all;
use work.p.all;
entity tb is
  generic (
    N : natural := 4;
    M : natural := N * 2;
    MODE : mode_t := slow;
    DEPTH : positive := default_depth(MODE);
    INIT : word := x"3C";
    TAPS : integer_vector(0 to N - 1) := (others => 1);
    LBL : string := "n" & integer'image(N));
end entity;
architecture sim of tb is
begin
  process
  begin
    report "N=" & integer'image(N) & " M=" & integer'image(M) & " DEPTH=" & integer'image(DEPTH)
      & " INIT=" & to_hstring(INIT) & " TAPS'length=" & integer'image(TAPS'length) & " LBL=" & LBL;
    wait;
  end process;
end architecture;
