use std.textio.all;

entity tb is
end entity;

architecture sim of tb is
  function sum(v : integer_vector) return integer is
    variable s : integer := 0;
  begin
    for i in v'range loop
      s := s + v(i);
    end loop;
    return s;
  end function;

  function count_true(v : boolean_vector) return natural is
    variable n : natural := 0;
  begin
    for i in v'range loop
      if v(i) then
        n := n + 1;
      end if;
    end loop;
    return n;
  end function;

  function image(v : integer_vector) return string is
    variable l : line;
  begin
    write(l, string'("("));
    for i in v'range loop
      write(l, v(i));
      if i /= v'right then
        write(l, string'(" "));
      end if;
    end loop;
    write(l, string'(")"));
    return l.all;
  end function;

  function bits(v : boolean_vector) return string is
    variable r : string(1 to v'length);
    variable k : positive := 1;
  begin
    for i in v'range loop
      r(k) := 'T' when v(i) else 'F';
      k := k + 1;
    end loop;
    return r;
  end function;

  signal hits : boolean_vector(0 to 7) := (others => false);
begin
  process
    variable a : integer_vector(0 to 4) := (3, -1, 4, 1, -5);
    variable b : integer_vector(1 to 3) := (9, 2, 6);
    variable c : integer_vector(0 to 7);
    variable m : boolean_vector(0 to 4);
    variable n : boolean_vector(0 to 4);
    variable t : time_vector(0 to 2) := (1 ns, 250 ps, 3 us);
    variable r : real_vector(0 to 1) := (0.5, 2.25);
    variable l : line;
  begin
    c := a & b;
    write(l, string'("c=") & image(c) & " sum " & integer'image(sum(c)) & " max " & integer'image(maximum(c)) & " min " & integer'image(minimum(c)));
    writeline(output, l);
    for i in a'range loop
      m(i) := a(i) > 0;
    end loop;
    n := (true, true, false, false, true);
    write(l, string'("m=") & bits(m) & " and " & bits(m and n) & " xor " & bits(m xor n) & " not " & bits(not m));
    writeline(output, l);
    write(l, string'("reduce or ") & boolean'image(or m) & " and " & boolean'image(and m) & " count " & integer'image(count_true(m)));
    writeline(output, l);
    write(l, string'("sll ") & bits(m sll 1) & " ror " & bits(m ror 2));
    writeline(output, l);
    write(l, string'("compare ") & boolean'image(a < b) & " " & boolean'image(integer_vector'(1, 2) = (1, 2)) & " " & boolean'image(m = n));
    writeline(output, l);
    write(l, string'("times ") & to_string(t(0) + t(1)) & " max " & to_string(maximum(t)));
    writeline(output, l);
    write(l, string'("reals ") & real'image(r(0) * r(1)));
    writeline(output, l);
    for i in c'range loop
      hits(i) <= c(i) mod 2 = 0;
    end loop;
    wait for 1 ns;
    write(l, string'("hits ") & bits(hits) & " rising " & integer'image(count_true(hits)));
    writeline(output, l);
    assert sum(c) = 19 report "sum wrong" severity error;
    wait;
  end process;
end architecture;
