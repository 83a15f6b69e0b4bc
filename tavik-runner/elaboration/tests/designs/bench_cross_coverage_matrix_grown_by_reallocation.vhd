-- Cross coverage kept in an access to a two-dimensional array inside a protected type, grown by doubling either dimension with the hits copied over, and a function over 'RANGE(1) and 'RANGE(2).
entity tb is end entity;
architecture sim of tb is
  type mat_t is array (natural range <>, natural range <>) of natural;
  type mat_ptr is access mat_t;
  type cross_pt is protected
    procedure hit(a, b : natural);
    impure function total return natural;
    impure function rows return natural;
    impure function cols return natural;
    impure function get(a, b : natural) return natural;
    impure function row_image(a : natural) return string;
  end protected;
  type cross_pt is protected body
    variable m : mat_ptr := new mat_t(0 to 0, 0 to 0);
    procedure grow(a, b : natural) is
      variable r, c : natural;
      variable nm : mat_ptr;
    begin
      r := m'length(1); c := m'length(2);
      if a < r and b < c then return; end if;
      while r <= a loop r := r * 2; end loop;
      while c <= b loop c := c * 2; end loop;
      nm := new mat_t'(0 to r - 1 => (0 to c - 1 => 0));
      for i in m'range(1) loop
        for j in m'range(2) loop
          nm(i, j) := m(i, j);
        end loop;
      end loop;
      deallocate(m);
      m := nm;
    end procedure;
    procedure hit(a, b : natural) is
    begin
      grow(a, b);
      m(a, b) := m(a, b) + 1;
    end procedure;
    impure function total return natural is
      variable s : natural := 0;
    begin
      for i in m'range(1) loop
        for j in m'range(2) loop s := s + m(i, j); end loop;
      end loop;
      return s;
    end function;
    impure function rows return natural is begin return m'length(1); end function;
    impure function cols return natural is begin return m'length(2); end function;
    impure function get(a, b : natural) return natural is begin return m(a, b); end function;
    impure function row_image(a : natural) return string is
      variable s : string(1 to 3 * m'length(2));
      variable p : positive := 1;
      constant d : string := "0123456789";
    begin
      for j in m'range(2) loop
        s(p to p + 2) := ' ' & d(m(a, j) / 10 + 1) & d(m(a, j) mod 10 + 1);
        p := p + 3;
      end loop;
      return s;
    end function;
  end protected body;
  shared variable cx : cross_pt;
  function trace(x : mat_t) return natural is
    variable s : natural := 0;
  begin
    for i in x'range(1) loop
      if i - x'low(1) + x'low(2) <= x'high(2) then
        s := s + x(i, i - x'low(1) + x'low(2));
      end if;
    end loop;
    return s;
  end function;
begin
  process
    constant k : mat_t(1 to 2, 5 to 7) := ((1, 2, 3), (4, 5, 6));
  begin
    for i in 0 to 29 loop
      cx.hit(i mod 5, (i * 3) mod 7);
    end loop;
    report "size " & integer'image(cx.rows) & "x" & integer'image(cx.cols) & " total " & integer'image(cx.total);
    for r in 0 to cx.rows - 1 loop
      report "row " & integer'image(r) & ":" & cx.row_image(r);
    end loop;
    report "trace " & integer'image(trace(k)) & " k'range(2) " & integer'image(k'left(2)) & " to " & integer'image(k'right(2)) &
           " elem " & integer'image(k(2, 6));
    wait;
  end process;
end architecture;
