-- An out port of a resolved subtype is a resolved signal of its own: its driving value is the resolution of
-- its one driver, and the actual resolves that value again as its only source. A signal with a single
-- driver is resolved at initialisation too. The resolution function below is not idempotent, so every
-- call shows in the values.
package rp is
  type ivec is array (natural range <>) of integer;
  function neg_first(v : ivec) return integer;
  subtype nint is neg_first integer;
end package;

package body rp is
  function neg_first(v : ivec) return integer is
  begin
    if v'length = 0 then
      return 0;
    end if;
    return -v(v'low) * 10 + v'length;
  end function;
end package body;

use work.rp.all;
entity incr is
  port (o : out nint := 0; i : in nint);
end entity;

architecture a of incr is
begin
  o <= i + 1 after 1 ns;
end architecture;

use work.rp.all;
entity tb is
end entity;

architecture sim of tb is
  signal one : nint := 0;
  signal chain : nint := 0;
  signal plain : integer := 0;
begin
  one <= 3 after 1 ns;
  u : entity work.incr port map (o => chain, i => one);
  plain <= chain;
  process
  begin
    wait for 0 ns;
    report "t0 one=" & integer'image(one) & " chain=" & integer'image(chain);
    wait for 1 ns;
    report "t1 one=" & integer'image(one) & " chain=" & integer'image(chain);
    wait for 1 ns;
    report "t2 one=" & integer'image(one) & " chain=" & integer'image(chain) & " plain=" & integer'image(plain);
    assert chain = -2809 report "chain resolved " & integer'image(chain) severity failure;
    wait;
  end process;
end architecture;
