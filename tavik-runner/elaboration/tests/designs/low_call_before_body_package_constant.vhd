-- A package body constant calls a function of its package whose body comes later in the body: the call
-- runs before the body is elaborated, an error at that call. A constant after the body calls it freely.
package p is
  function f return integer;
  constant D : integer;
end package;

package body p is
  constant E : integer := 3;
  constant D : integer := f + E;
  function f return integer is
  begin
    return 5;
  end function;
  constant G : integer := f;
end package body;

use work.p.all;
entity tb is
end entity;

architecture a of tb is
begin
  process
  begin
    report "D = " & integer'image(D);
    wait;
  end process;
end architecture;
