-- S'STABLE(T) and S'QUIET(T) are false in a cycle where S is active, also when that cycle comes exactly T
-- after the last activity, whose true value was due at that same time; and a composite's is false whenever
-- one of its elements has an event.
library ieee;
use ieee.std_logic_1164.all;

entity tb is
end entity;

architecture sim of tb is
  signal s : bit;
  signal v : std_logic_vector(3 downto 0) := "0000";
begin
  s <= '1' after 3 ns, '0' after 6 ns;
  g : for k in 0 to 3 generate
    v(k) <= 'H' after (k + 1) * 2 ns, 'W' after (k + 1) * 4 ns;
  end generate;
  v(1 downto 0) <= "ZZ", "LX" after 4 ns;

  process
  begin
    wait for 6 ns;
    assert s'active and not s'quiet(3 ns) and not s'stable(3 ns) report "s at 6 ns" severity failure;
    wait for 2 ns;
    assert not s'quiet(3 ns) and not s'stable(3 ns) report "s at 8 ns" severity failure;
    assert v'event and not v'stable(1500 ps) report "v at 8 ns: " & to_string(v) severity failure;
    wait for 1 ns;
    assert s'quiet(3 ns) and s'stable(3 ns) report "s at 9 ns" severity failure;
    assert not v'stable(1500 ps) report "v at 9 ns" severity failure;
    wait for 1 ns;
    assert v'stable(1500 ps) report "v at 10 ns" severity failure;
    report "checked";
    wait;
  end process;
end architecture;
