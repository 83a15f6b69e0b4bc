package defs is
  function twice (x : integer) return integer;
end package;
package body defs is
  function twice (x : integer) return integer is begin return 2 * x; end function;
end package body;

use work.defs.all;
package apply_gp is
  generic (type t; function op (x : t) return t; value : t; function scale (x : integer) return integer is twice);
  function result return t;
  function scaled (k : integer) return integer;
end package;
package body apply_gp is
  function result return t is begin return op(value); end function;
  function scaled (k : integer) return integer is begin return scale(k); end function;
end package body;

entity tb is end entity;
use work.defs.all;
architecture a of tb is
  function neg (x : integer) return integer is begin return -x; end function;
  function twice (x : real) return real is begin return x * 2.0; end function;
  package p1 is new work.apply_gp generic map (t => integer, op => twice, value => 21);
  package p2 is new work.apply_gp generic map (t => integer, op => neg, value => 5, scale => neg);
  package p3 is new work.apply_gp generic map (t => real, op => twice, value => 1.25);
begin
  process begin
    report "p1 " & integer'image(p1.result);
    report "p2 " & integer'image(p2.result);
    report "p3 " & real'image(p3.result);
    report "scaled " & integer'image(p1.scaled(4)) & " " & integer'image(p2.scaled(4));
    assert p1.scaled(4) = 8 and p2.scaled(4) = -4 severity failure;
    assert p1.result = 42 and p2.result = -5 and p3.result = 2.5 severity failure;
    wait;
  end process;
end architecture;
