-- A generic matrix package over an element type with zero, one and operators that default to the visible
-- ones (`is <>`): integer and real instances multiply, add and take powers of small matrices.
package matrix_pkg is
  generic (
    type elem_t;
    zero : elem_t;
    one : elem_t;
    n : positive;
    function "+"(a, b : elem_t) return elem_t is <>;
    function "*"(a, b : elem_t) return elem_t is <>;
    function image(x : elem_t) return string);
  type matrix_t is array (1 to n, 1 to n) of elem_t;
  function identity return matrix_t;
  function "+"(a, b : matrix_t) return matrix_t;
  function "*"(a, b : matrix_t) return matrix_t;
  function power(a : matrix_t; k : natural) return matrix_t;
  function trace(a : matrix_t) return elem_t;
  function row_image(a : matrix_t; r : positive) return string;
end package;

package body matrix_pkg is
  function identity return matrix_t is
    variable m : matrix_t := (others => (others => zero));
  begin
    for i in 1 to n loop
      m(i, i) := one;
    end loop;
    return m;
  end function;

  function "+"(a, b : matrix_t) return matrix_t is
    variable m : matrix_t;
  begin
    for i in 1 to n loop
      for j in 1 to n loop
        m(i, j) := a(i, j) + b(i, j);
      end loop;
    end loop;
    return m;
  end function;

  function "*"(a, b : matrix_t) return matrix_t is
    variable m : matrix_t := (others => (others => zero));
  begin
    for i in 1 to n loop
      for j in 1 to n loop
        for k in 1 to n loop
          m(i, j) := m(i, j) + a(i, k) * b(k, j);
        end loop;
      end loop;
    end loop;
    return m;
  end function;

  function power(a : matrix_t; k : natural) return matrix_t is
  begin
    if k = 0 then
      return identity;
    end if;
    return a * power(a, k - 1);
  end function;

  function trace(a : matrix_t) return elem_t is
    variable t : elem_t := zero;
  begin
    for i in 1 to n loop
      t := t + a(i, i);
    end loop;
    return t;
  end function;

  function row_image(a : matrix_t; r : positive) return string is
  begin
    if n = 1 then
      return image(a(r, 1));
    end if;
    return image(a(r, 1)) & " " & image(a(r, 2));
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
  package imat is new work.matrix_pkg generic map (elem_t => integer, zero => 0, one => 1, n => 2,
                                                   image => int_image);
  package rmat is new work.matrix_pkg generic map (elem_t => real, zero => 0.0, one => 1.0, n => 2,
                                                   image => real_image);
begin
  process
    use imat."*", imat."+";
    constant fib : imat.matrix_t := ((1, 1), (1, 0));
    variable f : imat.matrix_t;
    variable r : rmat.matrix_t := ((0.5, 0.25), (0.0, 2.0));
  begin
    f := imat.power(fib, 10);
    report "fib^10 " & imat.row_image(f, 1) & " / " & imat.row_image(f, 2) & " trace " &
           integer'image(imat.trace(f));
    f := f + imat.identity;
    report "plus one " & imat.row_image(f, 1) & " / " & imat.row_image(f, 2);
    r := rmat.power(r, 3);
    report "r^3 " & rmat.row_image(r, 1) & " / " & rmat.row_image(r, 2) & " trace " &
           real'image(rmat.trace(r));
    wait;
  end process;
end architecture;
