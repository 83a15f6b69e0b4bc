-- Functions return arrays whose elements have a range from a generic: a variable, an aggregate, a
-- constrained result subtype and a concatenation, called often enough to run compiled; the caller reads the
-- returned values and their ranges, then a histogram count leaves the element range.
entity tb is
  generic (N : positive := 3);
end entity;
architecture sim of tb is
  subtype i_t is natural range 0 to N;
  type ia is array (natural range <>) of i_t;
  subtype quad_t is ia(0 to 3);
  function filled(k : natural) return ia is
    variable r : ia(0 to 3) := (others => k mod (N + 1));
  begin
    r(1) := N;
    return r;
  end function;
  function zeros return ia is
  begin
    return (0 to N => 0);
  end function;
  function quad(k : natural) return quad_t is
  begin
    return (k mod 2, 1, N, 0);
  end function;
  function joined(a, b : ia) return ia is
  begin
    return a & b;
  end function;
  function hist(x : ia) return ia is
    variable h : ia(i_t) := (others => 0);
  begin
    for i in x'range loop
      h(x(i)) := h(x(i)) + 1;
    end loop;
    return h;
  end function;
begin
  process
    variable q : quad_t;
    variable z : ia(i_t);
    variable j : ia(0 to 7);
    variable s : natural := 0;
  begin
    for i in 1 to 40 loop
      q := filled(i);
      z := zeros;
      j := joined(quad(i), filled(i + 1));
      s := s + q(0) + q(1) + z(N) + j(4) + j(5);
    end loop;
    report "s " & integer'image(s) & " j " & integer'image(j(0)) & integer'image(j(1)) & integer'image(j(2)) &
      integer'image(j(3)) & integer'image(j(4)) & integer'image(j(5)) & integer'image(j(6)) & integer'image(j(7));
    z := hist(q);
    for i in z'range loop
      report "h(" & integer'image(i) & ") " & integer'image(z(i));
    end loop;
    z := hist((1, 1, 1, 1));
    report "unreachable";
    wait;
  end process;
end architecture;
