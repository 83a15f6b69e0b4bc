-- Two instances of a generic vector package used together: their "+", "*", dot and to_string
-- overloaded across the instances and told apart by the vector types, in signal assignments and reports.
package vecops is
  generic (type e; N : positive; ZERO : e; function add(a, b : e) return e; function mul(a, b : e) return e; function img(x : e) return string);
  type vec_t is array (0 to N - 1) of e;
  function "+"(a, b : vec_t) return vec_t;
  function "*"(k : e; v : vec_t) return vec_t;
  function dot(a, b : vec_t) return e;
  function to_string(v : vec_t) return string;
end package;
package body vecops is
  function "+"(a, b : vec_t) return vec_t is
    variable r : vec_t;
  begin
    for i in r'range loop r(i) := add(a(i), b(i)); end loop;
    return r;
  end function;
  function "*"(k : e; v : vec_t) return vec_t is
    variable r : vec_t;
  begin
    for i in r'range loop r(i) := mul(k, v(i)); end loop;
    return r;
  end function;
  function dot(a, b : vec_t) return e is
    variable s : e := ZERO;
  begin
    for i in a'range loop s := add(s, mul(a(i), b(i))); end loop;
    return s;
  end function;
  function to_string(v : vec_t) return string is
    function from(i : natural) return string is
    begin
      if i = N - 1 then return img(v(i)); end if;
      return img(v(i)) & " " & from(i + 1);
    end function;
  begin
    return "[" & from(0) & "]";
  end function;
end package body;

package insts is
  function iadd(a, b : integer) return integer;
  function imul(a, b : integer) return integer;
  function radd(a, b : real) return real;
  function rmul(a, b : real) return real;
  function iimg(x : integer) return string;
  function rimg(x : real) return string;
  package iv3 is new work.vecops generic map (integer, 3, 0, iadd, imul, iimg);
  package rv2 is new work.vecops generic map (real, 2, 0.0, radd, rmul, rimg);
end package;
package body insts is
  function iadd(a, b : integer) return integer is begin return a + b; end function;
  function imul(a, b : integer) return integer is begin return a * b; end function;
  function radd(a, b : real) return real is begin return a + b; end function;
  function rmul(a, b : real) return real is begin return a * b; end function;
  function iimg(x : integer) return string is begin return integer'image(x); end function;
  function rimg(x : real) return string is begin return real'image(x); end function;
end package body;

use work.insts.all;
use work.insts.iv3.all;
use work.insts.rv2.all;
entity tb is end entity;
architecture a of tb is
  constant a : iv3.vec_t := (1, 2, 3);
  constant b : iv3.vec_t := (10, 20, 30);
  constant x : rv2.vec_t := (0.5, 1.5);
  signal s : iv3.vec_t;
  signal y : rv2.vec_t;
begin
  s <= a + 2 * b;
  y <= 2.0 * x + x;
  process
  begin
    wait for 1 ns;
    report to_string(s) & " " & to_string(y) & " dot " & integer'image(dot(a, b)) & " " & real'image(dot(x, x));
    report to_string(iv3.vec_t'(a + b)) & " " & iv3.to_string(a);
    wait;
  end process;
end architecture;
