-- Four instances of one generic package (integer, real, a record with a "<" of its own chosen by `is <>`,
-- string): each copy's "=", "/=" and assignments are those of its own actual.
package keep is
  generic (type t; function "<"(a, b : t) return boolean is <>);
  function pick(a, b : t) return t;
  function same(a, b : t) return boolean;
end package;
package body keep is
  function pick(a, b : t) return t is
  begin
    if a < b then return a; end if;
    return b;
  end function;
  function same(a, b : t) return boolean is
    variable x : t := a;
  begin
    x := b;
    return x = a and not (a /= b);
  end function;
end package body;
entity tb is end entity;
architecture a of tb is
  type pt is record x, y : integer; end record;
  function "<"(a, b : pt) return boolean is begin return a.x + a.y < b.x + b.y; end function;
  package ki is new work.keep generic map (t => integer);
  package kr is new work.keep generic map (t => real);
  package kp is new work.keep generic map (t => pt);
  package ks is new work.keep generic map (t => string);
begin
  process
    variable p : pt;
  begin
    p := kp.pick((1, 5), (2, 2));
    report integer'image(ki.pick(3, 2)) & " " & real'image(kr.pick(1.5, 2.5)) & " " & integer'image(p.x) & " " &
      boolean'image(ki.same(1, 1)) & boolean'image(kr.same(1.0, 2.0)) & boolean'image(kp.same((1, 1), (1, 1))) &
      " " & ks.pick("abc", "abd") & boolean'image(ks.same("ab", "ab"));
    wait;
  end process;
end architecture;
