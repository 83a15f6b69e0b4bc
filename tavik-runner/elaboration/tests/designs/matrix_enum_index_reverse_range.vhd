-- Matrices in functions (product, transpose, trace), arrays indexed by an enumeration type,
-- 'reverse_range and 'ascending over ascending and descending ranges.
entity tb is
end entity;

architecture sim of tb is
  type color is (red, green, blue, black);
  type mat4 is array (0 to 3, 0 to 3) of integer;
  type mat_desc is array (3 downto 0, 1 to 2) of integer;
  type color_count is array (color) of natural;
  type color_pair is array (color range green to blue, boolean) of character;
  type int_vec is array (natural range <>) of integer;

  function mul(a, b : mat4) return mat4 is
    variable r : mat4 := (others => (others => 0));
  begin
    for i in a'range(1) loop
      for j in b'range(2) loop
        for k in a'range(2) loop
          r(i, j) := r(i, j) + a(i, k) * b(k, j);
        end loop;
      end loop;
    end loop;
    return r;
  end function;

  function transpose(a : mat4) return mat4 is
    variable r : mat4;
  begin
    for i in a'range(1) loop
      for j in a'range(2) loop
        r(j, i) := a(i, j);
      end loop;
    end loop;
    return r;
  end function;

  function trace(a : mat4) return integer is
    variable s : integer := 0;
  begin
    for i in a'range(1) loop
      s := s + a(i, i);
    end loop;
    return s;
  end function;

  procedure append(s : inout string; n : inout natural; x : string) is
  begin
    s(n + 1 to n + x'length) := x;
    n := n + x'length;
  end procedure;

  function row_image(a : mat4; i : natural) return string is
    variable s : string(1 to 40);
    variable n : natural := 0;
  begin
    for j in a'range(2) loop
      append(s, n, integer'image(a(i, j)));
      if j /= a'high(2) then
        n := n + 1;
        s(n) := ' ';
      end if;
    end loop;
    return s(1 to n);
  end function;

  function reversed(v : int_vec) return int_vec is
    variable r : int_vec(v'range);
    variable k : integer := v'left;
  begin
    for i in v'reverse_range loop
      r(k) := v(i);
      if v'ascending then
        k := k + 1;
      else
        k := k - 1;
      end if;
    end loop;
    return r;
  end function;

  function vec_image(v : int_vec) return string is
  begin
    if v'length = 0 then
      return "";
    elsif v'length = 1 then
      return integer'image(v(v'left));
    elsif v'ascending then
      return integer'image(v(v'left)) & "," & vec_image(v(v'left + 1 to v'right));
    else
      return integer'image(v(v'left)) & "," & vec_image(v(v'left - 1 downto v'right));
    end if;
  end function;

  constant a : mat4 := ((1, 2, 0, 0), (0, 1, 3, 0), (0, 0, 1, 4), (5, 0, 0, 1));
  constant id : mat4 := (0 => (1, 0, 0, 0), 1 => (0, 1, 0, 0), 2 => (0, 0, 1, 0), 3 => (0, 0, 0, 1));
begin
  process
    variable p, t : mat4;
    variable counts : color_count := (others => 0);
    variable pair : color_pair := (others => (others => '.'));
    variable d : mat_desc;
    variable up : int_vec(2 to 6) := (10, 20, 30, 40, 50);
    variable down : int_vec(6 downto 2) := (10, 20, 30, 40, 50);
    constant seq : string := "rgbrrkgbr";
  begin
    p := mul(a, a);
    for i in 0 to 3 loop
      report "a*a row " & integer'image(i) & ": " & row_image(p, i);
    end loop;
    assert mul(a, id) = a report "a*id /= a" severity error;
    t := transpose(a);
    report "transpose row 0: " & row_image(t, 0) & "; trace a*a = " & integer'image(trace(p));
    assert transpose(t) = a report "double transpose" severity error;
    assert mul(transpose(a), transpose(a)) = transpose(p) report "(aa)^T /= a^T a^T" severity error;

    for i in seq'range loop
      case seq(i) is
        when 'r' => counts(red) := counts(red) + 1;
        when 'g' => counts(green) := counts(green) + 1;
        when 'b' => counts(blue) := counts(blue) + 1;
        when others => counts(black) := counts(black) + 1;
      end case;
    end loop;
    for c in color loop
      report color'image(c) & " => " & integer'image(counts(c));
    end loop;
    for c in counts'reverse_range loop
      report "reverse " & color'image(c) & " pos " & integer'image(color'pos(c));
    end loop;
    report "counts'left=" & color'image(counts'left) & " 'right=" & color'image(counts'right)
      & " ascending=" & boolean'image(counts'ascending);

    pair(green, true) := 'G';
    pair(blue, false) := 'b';
    for c in pair'range(1) loop
      for b in pair'range(2) loop
        report "pair(" & color'image(c) & "," & boolean'image(b) & ") = " & pair(c, b);
      end loop;
    end loop;
    report "pair'length(1)=" & integer'image(pair'length(1)) & " 'length(2)=" & integer'image(pair'length(2))
      & " 'low(1)=" & color'image(pair'low(1)) & " 'high(2)=" & boolean'image(pair'high(2));

    for i in d'range(1) loop
      for j in d'range(2) loop
        d(i, j) := i * 10 + j;
      end loop;
    end loop;
    report "d'ascending(1)=" & boolean'image(d'ascending(1)) & " d'ascending(2)=" & boolean'image(d'ascending(2))
      & " d'left(1)=" & integer'image(d'left(1)) & " d'right(2)=" & integer'image(d'right(2));
    for i in d'reverse_range(1) loop
      report "d row " & integer'image(i) & ": " & integer'image(d(i, 1)) & " " & integer'image(d(i, 2));
    end loop;

    report "up reversed:   " & vec_image(reversed(up));
    report "down reversed: " & vec_image(reversed(down));
    report "up(3 to 5) reversed: " & vec_image(reversed(up(3 to 5)));
    report "down(5 downto 4) reversed: " & vec_image(reversed(down(5 downto 4)));
    report "empty reversed: '" & vec_image(reversed(up(3 to 2))) & "'";
    wait;
  end process;
end architecture;
