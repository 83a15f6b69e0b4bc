package pair_gp is
  generic (type t; function img (x : t) return string);
  type pair is record a, b : t; end record;
  function show (p : pair) return string;
  function swap generic (type u) parameter (x : u; y : u; first : boolean) return u;
end package;
package body pair_gp is
  function show (p : pair) return string is begin return "(" & img(p.a) & "," & img(p.b) & ")"; end function;
  function swap generic (type u) parameter (x : u; y : u; first : boolean) return u is
  begin
    if first then return y; end if;
    return x;
  end function;
end package body;

package outer_gp is
  generic (type t; function img (x : t) return string; seed : t);
  package inner is new work.pair_gp generic map (t => t, img => img);
  constant start : inner.pair := (seed, seed);
  function describe (p : inner.pair) return string;
end package;
package body outer_gp is
  function pick is new inner.swap generic map (u => t);
  function describe (p : inner.pair) return string is
  begin
    return inner.show(p) & " first " & img(pick(p.a, p.b, true));
  end function;
end package body;

entity tb is end entity;
architecture a of tb is
  function cimg (c : character) return string is begin return "'" & c & "'"; end function;
  package oi is new work.outer_gp generic map (t => integer, img => integer'image, seed => 3);
  package oc is new work.outer_gp generic map (t => character, img => cimg, seed => 'z');
begin
  process
    variable pi : oi.inner.pair := oi.start;
  begin
    pi.b := 10;
    report oi.describe(pi) & " | " & oc.describe(oc.start) & " | " & oc.describe(('a', 'b'));
    assert oi.describe(pi) = "(3,10) first 10" severity failure;
    wait;
  end process;
end architecture;
