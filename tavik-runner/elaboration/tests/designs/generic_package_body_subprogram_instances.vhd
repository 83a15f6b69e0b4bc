-- A generic list package whose body instantiates its own generic fold function for a total and a maximum,
-- instantiated over integers and over reals: each package instance calls the fold instances of its own body
-- copy.
package list_pkg is
  generic (
    type elem_t;
    function add(a, b : elem_t) return elem_t;
    function less(a, b : elem_t) return boolean);
  type list_t is array (natural range <>) of elem_t;
  function fold generic (function step(acc, x : elem_t) return elem_t) parameter (l : list_t; init : elem_t)
    return elem_t;
  function total(l : list_t; zero : elem_t) return elem_t;
  function largest(l : list_t) return elem_t;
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

  function plus(a, b : elem_t) return elem_t is
  begin
    return add(a, b);
  end function;

  function bigger(a, b : elem_t) return elem_t is
  begin
    if less(a, b) then
      return b;
    end if;
    return a;
  end function;

  function add_all is new fold generic map (step => plus);
  function max_all is new fold generic map (step => bigger);

  function total(l : list_t; zero : elem_t) return elem_t is
  begin
    return add_all(l, zero);
  end function;

  function largest(l : list_t) return elem_t is
  begin
    return max_all(l(l'left + 1 to l'right), l(l'left));
  end function;
end package body;

entity tb is
end entity;

architecture sim of tb is
  package ints is new work.list_pkg generic map (elem_t => integer, add => "+", less => "<");
  package reals is new work.list_pkg generic map (elem_t => real, add => "+", less => "<");
begin
  process
    constant xs : ints.list_t := (4, -7, 12, 0, 5);
    constant rs : reals.list_t(1 to 3) := (1.5, 3.25, -10.0);
  begin
    report "int total " & integer'image(ints.total(xs, 0)) & " largest " & integer'image(ints.largest(xs));
    report "real total " & real'image(reals.total(rs, 0.0)) & " largest " & real'image(reals.largest(rs));
    assert ints.total(xs, 0) = 14 and reals.largest(rs) = 3.25 severity failure;
    wait;
  end process;
end architecture;
