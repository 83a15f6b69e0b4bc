-- Generic defaults that call package functions and read deferred constants.
package defaults is
  constant lanes : natural;
  function width_for(l : natural) return positive;
  function name_for(l : natural) return string;
end;

package body defaults is
  function width_for(l : natural) return positive is
  begin
    return 8 * (l + 1);
  end;
  function name_for(l : natural) return string is
  begin
    return "lane" & integer'image(l);
  end;
  constant lanes : natural := 3;
end;

use work.defaults.all;

entity unit is
  generic (
    l : natural := lanes;
    w : positive := width_for(l);
    name : string := name_for(l));
  port (d : in bit_vector(w - 1 downto 0) := (others => '1'));
end;

architecture rtl of unit is
begin
  assert false report name & " w=" & integer'image(w) & " d'length=" & integer'image(d'length) &
                      " ones=" & integer'image(d'length - 0) severity note;
end;

use work.defaults.all;

entity tb is end;

architecture a of tb is
begin
  u0 : entity work.unit;
  u1 : entity work.unit generic map (l => 0);
  u2 : entity work.unit generic map (l => lanes + 1, name => "last");
end;
