entity tb is
end entity;
architecture a of tb is
  type mat is array (0 to 3, 0 to 3) of integer;
  type row_t is array (0 to 3) of integer;
  type aoa is array (0 to 2) of row_t;
  function transpose(m : mat) return mat is
    variable r : mat;
  begin
    for i in m'range(1) loop
      for j in m'range(2) loop
        r(j, i) := m(i, j);
      end loop;
    end loop;
    return r;
  end function;
  function trace(m : mat) return integer is
    variable s : integer := 0;
  begin
    for i in m'range loop
      s := s + m(i, i);
    end loop;
    return s;
  end function;
begin
  process
    variable m : mat := ((1, 2, 3, 4), (5, 6, 7, 8), (9, 10, 11, 12), (13, 14, 15, 16));
    variable t : mat;
    variable z : mat := (others => (others => 0));
    variable n : mat := (0 => (0 => 7, others => 1), 3 => (3 => 9, others => 2), others => (others => 5));
    variable a : aoa := ((1, 2, 3, 4), others => (others => -1));
    variable s : integer := 0;
  begin
    t := transpose(m);
    report "t(0,3)=" & integer'image(t(0, 3)) & " t(3,0)=" & integer'image(t(3, 0));
    report "trace=" & integer'image(trace(m));
    report "len1=" & integer'image(m'length(1)) & " len2=" & integer'image(m'length(2))
      & " high2=" & integer'image(m'high(2));
    for i in n'range(1) loop
      for j in n'range(2) loop
        s := s + n(i, j);
      end loop;
    end loop;
    report "sum n=" & integer'image(s);
    report "z(2,2)=" & integer'image(z(2, 2));
    a(1)(2) := 42;
    report "a(1)(2)=" & integer'image(a(1)(2)) & " a(0)(3)=" & integer'image(a(0)(3))
      & " a(2)(0)=" & integer'image(a(2)(0));
    a(2) := a(0);
    report "a(2)(1)=" & integer'image(a(2)(1));
    assert m = transpose(t) report "transpose mismatch" severity error;
    assert m /= t report "should differ" severity error;
    wait;
  end process;
end architecture;
