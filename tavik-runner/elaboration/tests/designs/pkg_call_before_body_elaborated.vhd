-- A package body constant calls a function of its package before the function's body, which reads a
-- deferred constant declared in between. The call is an error, reported at the constant's call of the
-- function: the function is not lowered before its body is elaborated, so its read of the constant is not
-- met early.
package p is
  constant C : integer;
  function f return integer;
end package;

package body p is
  constant D : integer := f;
  constant C : integer := 5;
  function f return integer is
  begin
    return C;
  end function;
end package body;

use work.p.all;
entity tb is
end entity;

architecture a of tb is
begin
  process
  begin
    report integer'image(f);
    wait;
  end process;
end architecture;
