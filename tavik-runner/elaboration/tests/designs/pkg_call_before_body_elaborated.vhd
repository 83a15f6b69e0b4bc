-- A package body constant calls a function of its package before the function's body, which reads a
-- deferred constant declared in between. The call is an error; the run reports it at the process's call
-- of the function rather than ending with an internal failure.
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
