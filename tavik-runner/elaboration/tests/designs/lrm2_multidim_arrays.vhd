entity tb is
end entity tb;

architecture sim of tb is
  type matrix is array (natural range <>, natural range <>) of integer;
  type grid is array (1 to 2, 'a' to 'c') of bit;
  subtype m23 is matrix(0 to 1, 0 to 2);
  function trace (m : matrix) return integer is
    variable t : integer := 0;
  begin
    for i in m'range(1) loop
      if i - m'low(1) + m'low(2) <= m'high(2) then
        t := t + m(i, i - m'low(1) + m'low(2));
      end if;
    end loop;
    return t;
  end function;
  function transpose (m : matrix) return matrix is
    variable r : matrix(m'range(2), m'range(1));
  begin
    for i in m'range(1) loop
      for j in m'range(2) loop
        r(j, i) := m(i, j);
      end loop;
    end loop;
    return r;
  end function;
begin
  process
    variable a : m23 := ((1, 2, 3), (4, 5, 6));
    variable g : grid := (1 => "101", 2 => (others => '1'));
    variable sum : integer := 0;
    variable t : matrix(0 to 2, 0 to 1);
    variable d : matrix(3 downto 2, 5 downto 4) := ((1, 2), (3, 4));
  begin
    assert a'length(1) = 2 and a'length(2) = 3 and a'high(2) = 2 and a'left(1) = 0;
    for i in a'range(1) loop
      for j in a'reverse_range(2) loop
        sum := sum * 10 + a(i, j);
      end loop;
    end loop;
    assert sum = 321654 report "sum " & integer'image(sum);
    assert g(1, 'b') = '0' and g(2, 'c') = '1' and grid'length(2) = 3 and grid'right(2) = 'c';
    t := transpose(a);
    assert t(2, 0) = 3 and t(0, 1) = 4 and t'length(1) = 3;
    assert trace(a) = 6 and trace(t) = 6;
    assert d'left(1) = 3 and d'low(2) = 4 and not d'ascending(2) and d(2, 4) = 4 and d(3, 5) = 1;
    a(1, 1) := 50;
    assert a = ((1, 2, 3), (4, 50, 6));
    report "matrix " & integer'image(sum) & " " & integer'image(trace(a)) & " " & integer'image(t(2, 1));
    wait;
  end process;
end architecture sim;
