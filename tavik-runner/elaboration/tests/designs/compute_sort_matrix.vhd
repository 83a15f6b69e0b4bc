use std.textio.all;

entity tb is
  generic (N : natural := 20);
end entity;

architecture sim of tb is
  type int_vec is array (natural range <>) of integer;
  type int_mat is array (natural range <>, natural range <>) of integer;
  type real_mat is array (natural range <>, natural range <>) of real;

  procedure bubble(v : inout int_vec) is
    variable t : integer;
  begin
    for i in v'high downto v'low + 1 loop
      for j in v'low to i - 1 loop
        if v(j) > v(j + 1) then
          t := v(j); v(j) := v(j + 1); v(j + 1) := t;
        end if;
      end loop;
    end loop;
  end procedure;

  function insertion(v : int_vec) return int_vec is
    variable r : int_vec(v'range) := v;
    variable key, j : integer;
  begin
    for i in r'low + 1 to r'high loop
      key := r(i);
      j := i - 1;
      while j >= r'low and r(j) < key loop
        r(j + 1) := r(j);
        j := j - 1;
      end loop;
      r(j + 1) := key;
    end loop;
    return r;
  end function;
begin
  process
    variable v : int_vec(0 to 4 * N - 1);
    variable d : int_vec(0 to 4 * N - 1);
    variable a, b, c : int_mat(0 to N - 1, 0 to N - 1);
    variable ra, rc : real_mat(0 to N - 1, 0 to N - 1);
    variable seed : integer := 12345;
    variable sum : integer;
    variable rs : real;
    variable check : integer := 0;
    variable l : line;
  begin
    for i in v'range loop
      seed := (seed * 1103 + 12345) mod 65521;
      v(i) := seed - 30000;
    end loop;
    bubble(v);
    d := insertion(v);
    for i in v'range loop
      check := (check * 3 + v(i) + 2 * d(i)) mod 1000003;
    end loop;
    for i in 0 to N - 1 loop
      for j in 0 to N - 1 loop
        a(i, j) := (i * 7 + j * 3) mod 19 - 9;
        b(i, j) := (i * 5 + j * 11) mod 23 - 11;
        ra(i, j) := real(a(i, j)) * 0.25;
      end loop;
    end loop;
    for i in 0 to N - 1 loop
      for j in 0 to N - 1 loop
        sum := 0;
        rs := 0.0;
        for k in 0 to N - 1 loop
          sum := sum + a(i, k) * b(k, j);
          rs := rs + ra(i, k) * real(b(k, j));
        end loop;
        c(i, j) := sum;
        rc(i, j) := rs;
        check := (check + sum * (i + 1) + integer(rs * 4.0)) mod 1000003;
      end loop;
    end loop;
    write(l, string'("min=") & integer'image(v(0)) & " max=" & integer'image(d(0))
      & " c=" & integer'image(c(N - 1, N - 1)) & " check=" & integer'image(check));
    writeline(output, l);
    wait;
  end process;
end architecture;
