package range_pkg is
  generic (type t; constant lo : t; constant hi : t; constant name : string);
  function lower return t;
end package;

package body range_pkg is
  function lower return t is
  begin
    return lo;
  end function;
end package body;

entity tb is end entity;

architecture sim of tb is
  package ints is new work.range_pkg generic map (t => integer, lo => -1, hi => 1, name => "ints");
  package reals is new work.range_pkg generic map (t => real, lo => -0.5, hi => 0.5, name => "reals");
  package more_ints is new work.range_pkg generic map (t => integer, lo => 10, hi => 20, name => "more");
begin
  process
    variable r : reals.t := reals.lo;
    variable i : more_ints.t := more_ints.hi;
  begin
    report ints.name & " " & integer'image(ints.lower) & " " & integer'image(ints.hi);
    report reals.name & " " & real'image(reals.lower) & " " & real'image(reals.hi);
    report more_ints.name & " " & integer'image(more_ints.lo) & " " & integer'image(more_ints.hi - ints.hi);
    r := r + reals.hi * 3.0;
    i := i + more_ints.lo;
    report real'image(r) & " " & integer'image(i);
    wait;
  end process;
end architecture;
