-- A deferred constant whose value, computed when the package body is elaborated, fails an assertion of
-- severity failure: the run stops before the first process runs, at the assertion, with status 1.
package config is
  constant depth : natural;
  function checked_depth (d : natural) return natural;
end package config;

package body config is
  function checked_depth (d : natural) return natural is
  begin
    assert d mod 2 = 0 report "depth " & integer'image(d) & " is odd" severity failure;
    return d;
  end function checked_depth;

  constant depth : natural := checked_depth(7);
end package body config;

use work.config.all;

entity tb is
end entity tb;

architecture sim of tb is
begin
  process
  begin
    report "depth=" & integer'image(depth);
    wait;
  end process;
end architecture sim;
