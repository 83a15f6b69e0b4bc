-- Selected and conditional waveforms with several elements, delays and UNAFFECTED, a postponed concurrent
-- assertion, and an inertial assignment whose old transaction lies exactly at the new time minus the reject
-- limit: that one is removed, as only transactions before that time are kept.
library ieee;
use ieee.std_logic_1164.all;
entity tb is end entity;
architecture a of tb is
  signal sel : integer range 0 to 3 := 0;
  signal y, z : std_logic := '0';
  signal x : std_logic_vector(1 downto 0) := "00";
  signal c : natural := 0;
  signal k : integer := 0;
begin
  with sel select
    y <= '1' after 2 ns when 1,
         'Z' when 2,
         unaffected when 3,
         '0' when others;
  z <= '1' after 1 ns, '0' after 3 ns when sel = 1 else
       unaffected when sel = 3 else
       'X';
  postponed assert y /= 'Z' report "y floats at " & time'image(now) severity warning;
  x <= transport "01" after 1 ns, "10" after 2 ns, "11" after 3 ns;
  k <= reject 1 ns inertial c after 3 ns;

  stim : process
  begin
    wait until now > 10 ns for 5 ns;
    report "cond wait ended at " & time'image(now);
    sel <= 1; wait for 5 ns;
    sel <= 2; wait for 5 ns;
    sel <= 3; wait for 5 ns;
    sel <= 0; wait for 5 ns;
    c <= 1; wait for 500 ps;
    c <= 2; wait for 2 ns;
    c <= 3; wait for 1 ns;
    c <= 4; wait for 10 ns;
    wait;
  end process;

  mon : process (y, z, x, k)
  begin
    report "y=" & std_logic'image(y) & " z=" & std_logic'image(z) & " x=" & to_string(x) & " k=" & integer'image(k) & " @" & time'image(now);
  end process;
end architecture;
