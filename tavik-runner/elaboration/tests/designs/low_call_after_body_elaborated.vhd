-- Calls at elaboration whose callees' bodies are elaborated: a package body constant after the body, one
-- whose call of a later function is never made (`false and b`), the package's own constant, an entity's
-- generic default and port default and an architecture's signal and constant, all after the package body;
-- an architecture's constant after the body of the architecture's function.
package p is
  function f return integer;
  function b return boolean;
  constant K : integer;
  constant L : integer := f * 10;
end package;

package body p is
  function f return integer is
  begin
    return 7;
  end function;
  constant NOT_YET : boolean := false and b;
  constant K : integer := f + 1;
  function b return boolean is
  begin
    return not NOT_YET;
  end function;
end package body;

use work.p.all;
entity tb is
  generic (N : integer := f);
  port (s : out integer := f * 2);
end entity;

architecture a of tb is
  signal t : integer := f + K;
  constant E : boolean := b;
  function twice(x : integer) return integer is
  begin
    return 2 * x;
  end function;
  constant M : integer := twice(N);
begin
  process
  begin
    report integer'image(N) & " " & integer'image(K) & " " & integer'image(L) & " " & integer'image(t) &
           " " & boolean'image(E) & " " & integer'image(M);
    wait;
  end process;
end architecture;
