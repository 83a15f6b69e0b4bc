-- The generic constants of a library package instance made visible by a use clause.
package range_pkg is
  generic (type t; constant lo : t; constant hi : t);
  function lower return t;
end package;
package body range_pkg is
  function lower return t is begin return lo; end function;
end package body;
package ints is new work.range_pkg generic map (t => integer, lo => -1, hi => 1);
use work.ints.all;
entity tb is end entity;
architecture sim of tb is
begin
  process
    variable i : integer := hi;
    variable j : integer := lo;
  begin
    report integer'image(lo) & " " & integer'image(i) & " " & integer'image(lower) & " " & integer'image(j);
    wait;
  end process;
end architecture;
