package gp is
  generic (W : natural; type t; function f(x : t) return natural);
  function wf(x : t) return natural;
end package;
package body gp is
  function wf(x : t) return natural is begin return W * f(x); end function;
end package body;

package fn is
  function abs_nat(x : integer) return natural;
end package;
package body fn is
  function abs_nat(x : integer) return natural is begin return abs x; end function;
end package body;

use work.fn.all;
package user is
  generic (package g is new work.gp generic map (W => 8, t => integer, f => abs_nat));
  function run(x : integer) return natural;
end package;
package body user is
  function run(x : integer) return natural is begin return g.wf(x) + g.W; end function;
end package body;


use work.fn.all;
entity tb is end entity;
architecture sim of tb is
  package g8 is new work.gp generic map (W => 8, t => integer, f => abs_nat);
  package u is new work.user generic map (g => g8);
begin
  process begin
    report integer'image(u.run(-3));
    wait;
  end process;
end architecture;
