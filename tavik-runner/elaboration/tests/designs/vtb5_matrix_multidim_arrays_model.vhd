-- A matrix-multiply reference model on two-dimensional arrays: unconstrained 2-D array type, nested
-- aggregates, 'range(1)/'range(2), 'length(2), a function returning a constrained product, transpose,
-- and comparison of whole matrices, checking a DUT-like process that streams the product row by row.
entity tb is
end entity;

architecture bench of tb is
  type matrix is array (natural range <>, natural range <>) of integer;

  function multiply(a, b : matrix) return matrix is
    variable c : matrix(a'range(1), b'range(2)) := (others => (others => 0));
  begin
    assert a'length(2) = b'length(1) report "shape mismatch" severity failure;
    for i in a'range(1) loop
      for j in b'range(2) loop
        for k in a'range(2) loop
          c(i, j) := c(i, j) + a(i, k) * b(k - a'low(2) + b'low(1), j);
        end loop;
      end loop;
    end loop;
    return c;
  end function;

  function transpose(a : matrix) return matrix is
    variable t : matrix(a'range(2), a'range(1));
  begin
    for i in a'range(1) loop
      for j in a'range(2) loop
        t(j, i) := a(i, j);
      end loop;
    end loop;
    return t;
  end function;

  function row_image(m : matrix; r : natural) return string is
    variable s : string(1 to 8 * m'length(2)) := (others => ' ');
    variable p : positive := 1;
  begin
    for j in m'range(2) loop
      s(p to p + integer'image(m(r, j))'length - 1) := integer'image(m(r, j));
      p := p + 8;
    end loop;
    return s;
  end function;

  signal row_out : integer_vector(0 to 1);
  signal row_index : natural := 0;
begin
  process
    constant a : matrix(0 to 1, 1 to 3) := ((1, 2, 3), (4, 5, 6));
    constant b : matrix(0 to 2, 0 to 1) := ((7, 8), (9, 10), (11, 12));
    constant c : matrix := multiply(a, b);
    constant ab_t : matrix := multiply(transpose(b), transpose(a));
  begin
    report "c is " & integer'image(c'length(1)) & "x" & integer'image(c'length(2)) & " ranges " &
      integer'image(c'left(1)) & " to " & integer'image(c'right(1)) & ", " & integer'image(c'left(2)) & " to " &
      integer'image(c'right(2));
    for i in c'range(1) loop
      report "row " & integer'image(i) & ": " & row_image(c, i);
      row_out <= (c(i, 0), c(i, 1));
      row_index <= i;
      wait for 1 ns;
    end loop;
    report "transpose identity " & boolean'image(transpose(ab_t) = c) & " square " &
      boolean'image(c = ((58, 64), (139, 154)));
    report "c(1,1) " & integer'image(c(1, 1)) & " ab_t(1,0) " & integer'image(ab_t(1, 0));
    wait;
  end process;

  monitor : process(row_out)
  begin
    if now > 0 ns or row_out /= (integer'low, integer'low) then
      report "stream row " & integer'image(row_index) & " " & integer'image(row_out(0)) & " " &
        integer'image(row_out(1));
    end if;
  end process;
end architecture;
