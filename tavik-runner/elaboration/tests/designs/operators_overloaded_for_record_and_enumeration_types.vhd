package p is
  type cplx is record re, im : real; end record;
  function "+"(a, b : cplx) return cplx;
  function "*"(a, b : cplx) return cplx;
  function "-"(a : cplx) return cplx;
  function "="(a, b : cplx) return boolean;
  function "abs"(a : cplx) return real;
  type lvl is (lo, hi);
  function "and"(a, b : lvl) return lvl;
  function "<"(a, b : lvl) return boolean;
end;
package body p is
  function "+"(a, b : cplx) return cplx is begin return (a.re + b.re, a.im + b.im); end;
  function "*"(a, b : cplx) return cplx is
  begin return (a.re * b.re - a.im * b.im, a.re * b.im + a.im * b.re); end;
  function "-"(a : cplx) return cplx is begin return (-a.re, -a.im); end;
  function "="(a, b : cplx) return boolean is begin return abs(a.re - b.re) < 1.0e-9 and abs(a.im - b.im) < 1.0e-9; end;
  function "abs"(a : cplx) return real is begin return a.re * a.re + a.im * a.im; end;
  function "and"(a, b : lvl) return lvl is begin if a = hi and b = hi then return hi; end if; return lo; end;
  function "<"(a, b : lvl) return boolean is begin return lvl'pos(a) > lvl'pos(b); end;
end;
use work.p.all;
entity tb is end;
architecture a of tb is
begin
  process
    variable x : cplx := (1.0, 2.0);
    variable y : cplx := (0.0, 1.0);
  begin
    assert x + y = (1.0, 3.0);
    assert x * y = (-2.0, 1.0);
    assert -x = (-1.0, -2.0);
    assert "+"(x, y) = cplx'(1.0, 3.0);
    assert abs x = 5.0;
    assert (hi and hi) = hi and (hi and lo) = lo;
    assert hi < lo report "user <";
    assert not (lo < hi);
    assert work.p."*"(y, y) = (-1.0, 0.0);
    report "PASSED";
    wait;
  end process;
end;
