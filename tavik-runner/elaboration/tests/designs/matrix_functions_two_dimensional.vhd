entity tb is
end entity tb;

architecture sim of tb is
  type matrix is array (natural range <>, natural range <>) of integer;

  function multiply(a, b : matrix) return matrix is
    variable r : matrix(a'range(1), b'range(2)) := (others => (others => 0));
  begin
    assert a'length(2) = b'length(1) report "shape mismatch" severity failure;
    for i in a'range(1) loop
      for j in b'range(2) loop
        for k in a'range(2) loop
          r(i, j) := r(i, j) + a(i, k) * b(k - a'low(2) + b'low(1), j);
        end loop;
      end loop;
    end loop;
    return r;
  end function multiply;

  function transpose(a : matrix) return matrix is
    variable r : matrix(a'range(2), a'range(1));
  begin
    for i in a'range(1) loop
      for j in a'range(2) loop
        r(j, i) := a(i, j);
      end loop;
    end loop;
    return r;
  end function transpose;

  function identity(n : positive) return matrix is
    variable r : matrix(0 to n - 1, 0 to n - 1) := (others => (others => 0));
  begin
    for i in 0 to n - 1 loop
      r(i, i) := 1;
    end loop;
    return r;
  end function identity;

  function trace(a : matrix) return integer is
    variable t : integer := 0;
  begin
    for i in a'range(1) loop
      t := t + a(i, i - a'low(1) + a'low(2));
    end loop;
    return t;
  end function trace;

  procedure show(name : string; a : matrix) is
    variable line_text : string(1 to 80);
    variable pos : natural;
    procedure append(s : string) is
    begin
      line_text(pos + 1 to pos + s'length) := s;
      pos := pos + s'length;
    end procedure append;
  begin
    report name & " is " & integer'image(a'length(1)) & "x" & integer'image(a'length(2));
    for i in a'range(1) loop
      pos := 0;
      for j in a'range(2) loop
        append(integer'image(a(i, j)) & ' ');
      end loop;
      report "  " & line_text(1 to pos - 1);
    end loop;
  end procedure show;

  constant A : matrix(1 to 2, 1 to 3) := ((1, 2, 3), (4, 5, 6));
  constant B : matrix(0 to 2, 5 to 6) := ((7, 8), (9, 10), (11, 12));
  signal product : matrix(1 to 2, 5 to 6);
begin
  product <= multiply(A, B);

  process
    variable sq : matrix(0 to 2, 0 to 2);
  begin
    wait for 1 ns;
    show("A", A);
    show("A'", transpose(A));
    show("A*B", product);
    sq := multiply(transpose(A), A);
    show("A'*A", sq);
    report "trace " & integer'image(trace(sq)) & ", symmetric " & boolean'image(sq = transpose(sq));
    assert multiply(identity(3), sq) = sq report "identity product differs" severity error;
    report "row range " & integer'image(product'left(1)) & " to " & integer'image(product'right(1))
      & ", column range " & integer'image(product'low(2)) & " to " & integer'image(product'high(2));
    wait;
  end process;
end architecture sim;
