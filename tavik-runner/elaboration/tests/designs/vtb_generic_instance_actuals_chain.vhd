-- Generic functions and the packages that use them: a generic clamp is instantiated for integers and
-- reals, wrappers of the instances become the subprogram generics of a checker package, and the checker
-- runs a saturating accumulator model in two instances whose bounds are generics declared together.
package fold_pkg is
  function clamp generic (type t; function "<"(a, b : t) return boolean is <>)
    parameter (x, lo, hi : t) return t;
end package;

package body fold_pkg is
  function clamp generic (type t; function "<"(a, b : t) return boolean is <>)
    parameter (x, lo, hi : t) return t is
  begin
    if x < lo then
      return lo;
    elsif hi < x then
      return hi;
    end if;
    return x;
  end function;
end package body;

package checker_pkg is
  generic (
    type t;
    function limit(x, lo, hi : t) return t;
    function add(a, b : t) return t;
    function image(x : t) return string;
    constant lo, hi : t
  );
  -- The saturating sum of a series, each partial sum clamped.
  impure function accumulate(a, b, c, d : t) return t;
end package;

package body checker_pkg is
  impure function accumulate(a, b, c, d : t) return t is
    variable s : t := a;
  begin
    s := limit(add(s, b), lo, hi);
    s := limit(add(s, c), lo, hi);
    s := limit(add(s, d), lo, hi);
    report "accumulate " & image(a) & ", " & image(b) & ", " & image(c) & ", " & image(d) & " -> " & image(s);
    return s;
  end function;
end package body;

use work.fold_pkg.all;
entity tb is
end entity;

architecture sim of tb is
  function clamp_int is new clamp generic map (t => integer);
  function clamp_real is new clamp generic map (t => real);
  function plus(a, b : integer) return integer is
  begin
    return a + b;
  end function;
  function plus(a, b : real) return real is
  begin
    return a + b;
  end function;
  function img(x : integer) return string is
  begin
    return integer'image(x);
  end function;
  function img(x : real) return string is
  begin
    return real'image(x);
  end function;
  function limit(x, lo, hi : integer) return integer is
  begin
    return clamp_int(x, lo, hi);
  end function;
  function limit(x, lo, hi : real) return real is
  begin
    return clamp_real(x, lo, hi);
  end function;
  package int_checker is new work.checker_pkg
    generic map (t => integer, limit => limit, add => plus, image => img, lo => -100, hi => 100);
  package real_checker is new work.checker_pkg
    generic map (t => real, limit => limit, add => plus, image => img, lo => -1.0, hi => 1.0);

  -- A function generic in its combining function.
  function apply_twice generic (type t; function f(x, lo, hi : t) return t) parameter (x, lo, hi : t)
    return t is
  begin
    return f(f(x, lo, hi), lo, hi);
  end function;
  function twice_clamped is new apply_twice generic map (t => integer, f => limit);
begin
  process
    variable r : integer;
    variable x : real;
  begin
    r := int_checker.accumulate(90, 20, -50, 70);
    assert r = 100 report "int accumulation " & integer'image(r) severity error;
    r := int_checker.accumulate(-90, -20, 5, -1);
    assert r = -96 report "int accumulation " & integer'image(r) severity error;
    x := real_checker.accumulate(0.5, 0.75, -0.25, -2.0);
    assert x = -1.0 report "real accumulation " & real'image(x) severity error;
    report "twice clamped " & integer'image(twice_clamped(500, 0, 255)) & " " & integer'image(twice_clamped(-3, 0, 255));
    -- A seeded wrong expectation: the partial sum saturates at the bound, so the total falls short.
    x := real_checker.accumulate(0.9, 0.2, -0.1, 0.0);
    assert x = 1.0 report "real accumulation expected 1.0, got " & real'image(x) severity error;
    wait;
  end process;
end architecture;
