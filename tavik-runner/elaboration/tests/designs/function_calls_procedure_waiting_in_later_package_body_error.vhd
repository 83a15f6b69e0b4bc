-- A function calls a procedure whose body, in a package body analysed after the function's, reaches a
-- wait through another procedure: elaboration reports the call.
package p is
  procedure settle;
  procedure pause;
end package;
package q is
  function f(x : integer) return integer;
end package;
use work.p.all;
package body q is
  function f(x : integer) return integer is
  begin
    if x > 100 then
      settle;
    end if;
    return x + 1;
  end function;
end package body;
package body p is
  procedure pause is begin wait for 1 ns; end procedure;
  procedure settle is begin pause; end procedure;
end package body;
use work.q.all;
entity tb is end entity;
architecture a of tb is
begin
  process
    variable v : integer;
  begin
    v := f(3);
    report "v=" & integer'image(v);
    wait;
  end process;
end architecture;
