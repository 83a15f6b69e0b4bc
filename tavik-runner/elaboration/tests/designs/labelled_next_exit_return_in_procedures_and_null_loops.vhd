entity tb is end;
architecture a of tb is
  type matrix is array (natural range <>, natural range <>) of integer;
  procedure find(constant m : in matrix; constant key : in integer; variable r, c : out integer; variable found : out boolean) is
  begin
    found := false; r := -1; c := -1;
    rows : for i in m'range(1) loop
      cols : for j in m'reverse_range(2) loop
        next rows when m(i, j) < 0;
        if m(i, j) = key then
          r := i; c := j; found := true;
          return;
        end if;
      end loop cols;
    end loop rows;
  end procedure;
  function sum_until(v : integer_vector; stop : integer) return integer is
    variable s : integer := 0;
    variable k : integer := v'left;
  begin
    outer : loop
      inner : while k <= v'right loop
        exit outer when v(k) = stop;
        s := s + v(k);
        k := k + 1;
        next outer when s > 100;
      end loop inner;
      exit;
    end loop outer;
    return s;
  end function;
  constant m : matrix(0 to 2, 1 to 3) := ((1, 2, 3), (-1, 5, 6), (7, 5, 9));
begin
  process
    variable r, c : integer;
    variable f : boolean;
    variable n : integer := 0;
  begin
    find(m, 5, r, c, f);
    report "find 5: " & boolean'image(f) & " " & integer'image(r) & "," & integer'image(c);
    find(m, 6, r, c, f);
    report "find 6: " & boolean'image(f) & " " & integer'image(r) & "," & integer'image(c);
    find(m, 42, r, c, f);
    report "find 42: " & boolean'image(f);
    report "sum " & integer'image(sum_until((1, 2, 3, 4, 5), 4)) & " " & integer'image(sum_until((50, 60, 70, 0), 0));
    for i in 10 to 1 loop n := n + 1; end loop;
    for i in 1 downto 10 loop n := n + 1; end loop;
    for i in integer range 5 to 4 loop n := n + 1; end loop;
    while false loop n := n + 1; end loop;
    report "null loops n=" & integer'image(n);
    for i in m'reverse_range(1) loop
      for j in m'range(2) loop
        if j = 2 then next; end if;
        n := n * 10 + m(i, j);
        exit when n > 100000;
      end loop;
    end loop;
    report "n=" & integer'image(n);
    L1 : for i in 1 to 3 loop
      L2 : for j in 1 to 3 loop
        L3 : for k in 1 to 3 loop
          next L1 when k = j and j = i;
          exit L2 when k > i;
          n := n + 1;
        end loop L3;
      end loop L2;
    end loop L1;
    report "n2=" & integer'image(n);
    if n > 0 then null; else null; end if;
    case n is when others => null; end case;
    wait;
  end process;
end;
