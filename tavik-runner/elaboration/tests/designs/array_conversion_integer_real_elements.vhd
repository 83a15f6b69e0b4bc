-- Type conversions between arrays whose elements convert between integer and floating point: reals from
-- integers, integers rounded from reals with halves away from zero, target index ranges from a
-- constrained type and from the operand's mapped onto another index type, and arrays of arrays.
entity tb is
end entity tb;

architecture sim of tb is
  type ints_t is array (natural range <>) of integer;
  type reals_t is array (natural range <>) of real;
  type quad_ints_t is array (1 to 4) of integer;
  type colour_t is (red, green, blue);
  type shades_t is array (colour_t range <>) of real;
  type int_rows_t is array (natural range <>) of ints_t(0 to 1);
  type real_rows_t is array (natural range <>) of reals_t(0 to 1);
  type grid_t is array (natural range <>, natural range <>) of real;
  type int_grid_t is array (natural range <>, natural range <>) of integer;
  signal n : ints_t(3 downto 1) := (3, -4, 7);
  signal r : reals_t(0 to 3) := (2.5, -2.5, 0.49, -7.6);

  procedure show (name : string; x : reals_t) is
  begin
    report name & " " & integer'image(x'left) & " " & boolean'image(x'ascending) & " " & real'image(x(x'left))
      & " " & real'image(x(x'right));
  end procedure;

  procedure show (name : string; x : shades_t) is
  begin
    report name & " " & colour_t'image(x'left) & " " & colour_t'image(x'right) & " " & real'image(x(red))
      & " " & real'image(x(blue));
  end procedure;
begin
  process
    variable v : reals_t(1 to 3);
    variable w : ints_t(0 to 3);
    variable q : quad_ints_t;
    variable rows : real_rows_t(0 to 1);
    variable g : int_grid_t(0 to 1, 0 to 1);
  begin
    v := reals_t(n);
    report "v " & real'image(v(1)) & " " & real'image(v(2)) & " " & real'image(v(3));
    show("n", reals_t(n));
    w := ints_t(r);
    report "w " & integer'image(w(0)) & " " & integer'image(w(1)) & " " & integer'image(w(2)) & " "
      & integer'image(w(3));
    q := quad_ints_t(r);
    report "q " & integer'image(q(1)) & " " & integer'image(q(2)) & " " & integer'image(q(4));
    show("shades", shades_t(n));
    rows := real_rows_t(int_rows_t'((1, 2), (-3, 4)));
    report "rows " & real'image(rows(0)(1)) & " " & real'image(rows(1)(0));
    g := int_grid_t(grid_t'((0.5, 1.5), (-1.5, 9.2)));
    report "grid " & integer'image(g(0, 0)) & " " & integer'image(g(0, 1)) & " " & integer'image(g(1, 0))
      & " " & integer'image(g(1, 1));
    for i in 1 to 2 loop
      v := reals_t(ints_t'(i, i * 2, i * 3));
      report "loop " & real'image(v(1) + v(2) + v(3));
    end loop;
    wait;
  end process;
end architecture sim;
