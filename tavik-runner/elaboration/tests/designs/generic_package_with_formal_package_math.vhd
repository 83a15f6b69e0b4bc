package math_gp is
  generic (type num_t; function add(a, b : num_t) return num_t; function mul(a, b : num_t) return num_t;
           ZERO : num_t; ONE : num_t; function image(a : num_t) return string);
  type vec_t is array (natural range <>) of num_t;
  function dot(a, b : vec_t) return num_t;
  function power(x : num_t; n : natural) return num_t;
  function image(v : vec_t) return string;
end package;
package body math_gp is
  function dot(a, b : vec_t) return num_t is
    variable s : num_t := ZERO;
    alias bb : vec_t(a'range) is b;
  begin
    for i in a'range loop
      s := add(s, mul(a(i), bb(i)));
    end loop;
    return s;
  end function;
  function power(x : num_t; n : natural) return num_t is
  begin
    if n = 0 then return ONE; end if;
    return mul(x, power(x, n - 1));
  end function;
  function image(v : vec_t) return string is
  begin
    if v'length = 0 then return ""; end if;
    return image(v(v'low)) & ";" & image(v(v'low + 1 to v'high));
  end function;
end package body;

package stats_gp is
  generic (package m is new work.math_gp generic map (<>));
  use m.all;
  function sum_sq(v : vec_t) return num_t;
end package;
package body stats_gp is
  function sum_sq(v : vec_t) return num_t is
  begin
    return dot(v, v);
  end function;
end package body;

package num_pkg is
  function iadd(a, b : integer) return integer;
  function imul(a, b : integer) return integer;
  function iimg(a : integer) return string;
  type cplx is record re, im : real; end record;
  function cadd(a, b : cplx) return cplx;
  function cmul(a, b : cplx) return cplx;
  function cimg(a : cplx) return string;
end package;
package body num_pkg is
  function iadd(a, b : integer) return integer is begin return a + b; end function;
  function imul(a, b : integer) return integer is begin return a * b; end function;
  function iimg(a : integer) return string is begin return integer'image(a); end function;
  function cadd(a, b : cplx) return cplx is begin return (a.re + b.re, a.im + b.im); end function;
  function cmul(a, b : cplx) return cplx is
  begin
    return (a.re * b.re - a.im * b.im, a.re * b.im + a.im * b.re);
  end function;
  function cimg(a : cplx) return string is
  begin
    return real'image(a.re) & "+" & real'image(a.im) & "i";
  end function;
end package body;

use work.num_pkg.all;
package int_math is new work.math_gp generic map (integer, iadd, imul, 0, 1, iimg);
use work.num_pkg.all;
package cplx_math is new work.math_gp generic map (cplx, cadd, cmul, (0.0, 0.0), (1.0, 0.0), cimg);
package int_stats is new work.stats_gp generic map (m => work.int_math);

use work.num_pkg.all;
entity tb is end;
architecture sim of tb is
  package cplx_stats is new work.stats_gp generic map (m => work.cplx_math);
  use work.int_math.all;
begin
  process
    constant a : work.int_math.vec_t := (1, 2, 3, 4);
    constant b : work.int_math.vec_t(10 to 13) := (5, 6, 7, 8);
    constant c : work.cplx_math.vec_t := ((1.0, 1.0), (0.0, 2.0));
  begin
    report "dot " & integer'image(dot(a, b)) & " pow " & integer'image(power(3, 5)) & " img " & image(a);
    report "sumsq " & integer'image(work.int_stats.sum_sq(b));
    report "cdot " & cimg(work.cplx_math.dot(c, c)) & " cpow " & cimg(work.cplx_math.power((0.0, 1.0), 3));
    report "csumsq " & cimg(cplx_stats.sum_sq(c)) & " " & work.cplx_math.image(c);
    wait;
  end process;
end;
