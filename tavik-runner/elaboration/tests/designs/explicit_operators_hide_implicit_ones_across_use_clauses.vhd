-- An explicit "=" or "<" made visible by a use clause hides the implicit operator of the same profile made
-- visible by another; "/=" stays the implicit one. The same function reached through two packages is
-- chosen by its expanded name.
library ieee; use ieee.std_logic_1164.all;
package pa is
  type t is array (natural range <>) of integer;
  type r is record a, b : integer; end record;
  function f(x : integer) return integer;
end package;
package body pa is
  function f(x : integer) return integer is begin return 1; end;
end package body;
library ieee; use ieee.std_logic_1164.all;
use work.pa.all;
package pb is
  function "="(l, r : t) return boolean;
  function "="(a, b : r) return boolean;
  function "="(l, r : std_logic_vector) return boolean;
  function "<"(l, r : std_logic_vector) return boolean;
  function f(x : integer) return integer;
end package;
package body pb is
  function "="(l, r : t) return boolean is begin return l'length = r'length; end;
  function "="(a, b : r) return boolean is begin return a.a = b.a; end;
  function "="(l, r : std_logic_vector) return boolean is begin return l'length = r'length; end;
  function "<"(l, r : std_logic_vector) return boolean is begin return l'length < r'length; end;
  function f(x : integer) return integer is begin return 2; end;
end package body;
library ieee; use ieee.std_logic_1164.all;
use work.pa.all; use work.pb.all;
entity tb is end;
architecture a of tb is
begin
  process
    variable x : t(0 to 1) := (1, 2);
    variable y : t(0 to 1) := (3, 4);
    variable p : r := (1, 2);
    variable q : r := (1, 3);
    variable u : std_logic_vector(1 downto 0) := "01";
    variable v : std_logic_vector(1 downto 0) := "10";
  begin
    report boolean'image(x = y) & boolean'image(p = q) & boolean'image(x /= y) & boolean'image(p /= q);
    report boolean'image(u = v) & boolean'image(u /= v) & boolean'image(v < u) & boolean'image("11" = u);
    report integer'image(work.pa.f(0)) & integer'image(work.pb.f(0));
    wait;
  end process;
end;
