-- A use clause selects through an alias of an interface package inside the entity's architecture.
package scaler is
  generic (n : integer);
  constant m : integer := n + 1;
  function scaled(x : integer) return integer;
end package;

package body scaler is
  function scaled(x : integer) return integer is
  begin
    return x * n;
  end function;
end package body;

package scaler3 is new work.scaler generic map (n => 3);

entity user is
  generic (package ip is new work.scaler generic map (<>));
  use ip.all;
end entity;

architecture a of user is
  alias ipa is ip;
begin
  process
    use ipa.scaled;
  begin
    report "m = " & integer'image(m) & ", scaled(5) = " & integer'image(scaled(5)) & ", n = " & integer'image(ip.n);
    wait;
  end process;
end architecture;

entity tb is
end entity;

architecture a of tb is
begin
  u : entity work.user generic map (ip => work.scaler3);
end architecture;
