-- Package constants computed at elaboration by a function, a deferred constant completed in the body,
-- and architecture constants that depend on them, read by a process and a subprogram.
package consts is
  function double(x : integer) return integer;
  constant c : integer := double(3);
  constant w : natural := integer'high / 2;
  constant d : integer;
  type level is (low, mid, high);
  constant l : level := level'val(double(1) - 1);
end package consts;

package body consts is
  function double(x : integer) return integer is
  begin
    return 2 * x;
  end function double;
  constant d : integer := c + 1;
end package body consts;

use work.consts.all;

entity tb is
end entity tb;

architecture sim of tb is
  constant k : integer := double(d);
  alias kk is k;
  function plus_k(x : integer) return integer is
  begin
    return x + kk;
  end function plus_k;
begin
  process
  begin
    report "c=" & integer'image(c) & " w=" & integer'image(w) & " d=" & integer'image(d);
    report "l=" & level'image(l) & " k=" & integer'image(k) & " plus_k=" & integer'image(plus_k(1));
    wait;
  end process;
end architecture sim;
