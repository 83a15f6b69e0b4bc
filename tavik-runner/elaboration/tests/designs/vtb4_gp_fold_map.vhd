-- A generic list package declaring generic fold and apply functions over its element type, with a sum over
-- the `is <>` default "+", instantiated by its users: sums, maxima and scaled copies of integer and real
-- vectors.
package list_pkg is
  generic (type elem_t; function "+"(a, b : elem_t) return elem_t is <>; function image(x : elem_t) return string);
  type list_t is array (natural range <>) of elem_t;
  function fold generic (function step(acc, x : elem_t) return elem_t) parameter (l : list_t; init : elem_t)
    return elem_t;
  function apply generic (function f(x : elem_t) return elem_t) parameter (l : list_t) return list_t;
  function sum(l : list_t; zero : elem_t) return elem_t;
  function show(l : list_t) return string;
end package;

package body list_pkg is
  function fold generic (function step(acc, x : elem_t) return elem_t) parameter (l : list_t; init : elem_t)
    return elem_t is
    variable acc : elem_t := init;
  begin
    for i in l'range loop
      acc := step(acc, l(i));
    end loop;
    return acc;
  end function;

  function apply generic (function f(x : elem_t) return elem_t) parameter (l : list_t) return list_t is
    variable r : list_t(l'range);
  begin
    for i in l'range loop
      r(i) := f(l(i));
    end loop;
    return r;
  end function;

  function sum(l : list_t; zero : elem_t) return elem_t is
    variable acc : elem_t := zero;
  begin
    for i in l'range loop
      acc := acc + l(i);
    end loop;
    return acc;
  end function;

  function show(l : list_t) return string is
  begin
    if l'length = 0 then
      return "";
    elsif l'length = 1 then
      return image(l(l'left));
    end if;
    return image(l(l'left)) & " " & show(l(l'left + 1 to l'right));
  end function;
end package body;

entity tb is
end entity;

architecture sim of tb is
  function int_image(x : integer) return string is
  begin
    return integer'image(x);
  end function;
  function real_image(x : real) return string is
  begin
    return real'image(x);
  end function;
  package ints is new work.list_pkg generic map (elem_t => integer, image => int_image);
  package reals is new work.list_pkg generic map (elem_t => real, image => real_image);
  function bigger(a, b : integer) return integer is
  begin
    if b > a then
      return b;
    end if;
    return a;
  end function;
  function triple(x : integer) return integer is
  begin
    return 3 * x;
  end function;
  function halve(x : real) return real is
  begin
    return x / 2.0;
  end function;
  function max_of is new ints.fold generic map (step => bigger);
  function tripled is new ints.apply generic map (f => triple);
  function halved is new reals.apply generic map (f => halve);
begin
  process
    constant xs : ints.list_t := (4, -7, 12, 0, 5);
    constant rs : reals.list_t(1 to 3) := (1.0, 3.0, 10.0);
  begin
    report "sum " & integer'image(ints.sum(xs, 0)) & " max " & integer'image(max_of(xs, integer'low));
    report "tripled " & ints.show(tripled(xs));
    report "halved " & reals.show(halved(rs)) & " sum " & real'image(reals.sum(halved(rs), 0.0));
    wait;
  end process;
end architecture;
