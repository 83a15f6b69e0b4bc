-- Functions call procedures whose bodies, in a package body analysed after theirs, have no wait: a
-- procedure with a wait beside them that only a process calls changes nothing.
package p is
  procedure bump(x : inout integer);
  procedure pause;
end package;
package q is
  function f(x : integer) return integer;
end package;
use work.p.all;
package body q is
  function f(x : integer) return integer is
    variable v : integer := x;
  begin
    bump(v);
    bump(v);
    return v;
  end function;
end package body;
package body p is
  procedure bump(x : inout integer) is begin x := x + 1; end procedure;
  procedure pause is begin wait for 1 ns; end procedure;
end package body;
use work.p.all;
use work.q.all;
entity tb is end entity;
architecture a of tb is
  signal s : integer := 0;
begin
  s <= f(s) after 1 ns when s < 6;
  process
  begin
    pause;
    report "s=" & integer'image(s) & " f=" & integer'image(f(now / 1 ns + 10));
    wait on s;
    report "s=" & integer'image(s);
    wait;
  end process;
end architecture;
