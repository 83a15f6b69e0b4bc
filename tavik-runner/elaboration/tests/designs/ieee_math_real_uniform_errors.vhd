-- math_real uniform as random stimulus generators call it: two seed pairs give reproducible streams,
-- a scaled integer range, a shuffled table; and the domain errors of the package (sqrt and log of
-- negatives, arcsin above one, seeds out of range) with the values it returns after them.
library ieee;
use ieee.math_real.all;
entity tb is
end entity;
architecture a of tb is
  procedure pick(variable s1, s2 : inout positive; lo, hi : integer; result : out integer) is
    variable r : real;
  begin
    uniform(s1, s2, r);
    result := lo + integer(floor(r * real(hi - lo + 1)));
  end procedure;
begin
  process
    variable s1 : positive := 1;
    variable s2 : positive := 1;
    variable t1 : positive := 1;
    variable t2 : positive := 1;
    variable r, q : real;
    variable low, high : real := 0.5;
    variable counts : integer_vector(0 to 3) := (others => 0);
    variable table : integer_vector(0 to 7) := (0, 1, 2, 3, 4, 5, 6, 7);
    variable j, tmp : integer;
  begin
    for i in 1 to 5 loop
      uniform(s1, s2, r);
      uniform(t1, t2, q);
      assert r = q report "equal seeds gave different streams" severity failure;
      report "u " & real'image(round(r * 1.0e9) / 1.0e9) & " " & integer'image(s1) & " " & integer'image(s2);
    end loop;
    s1 := 12345;
    s2 := 67890;
    for i in 1 to 400 loop
      uniform(s1, s2, r);
      assert r > 0.0 and r < 1.0 report "uniform left (0, 1)" severity failure;
      low := realmin(low, r);
      high := realmax(high, r);
      pick(s1, s2, 0, 3, j);
      counts(j) := counts(j) + 1;
    end loop;
    report "range " & boolean'image(low < 0.01) & " " & boolean'image(high > 0.99) & " "
      & integer'image(counts(0)) & " " & integer'image(counts(1)) & " " & integer'image(counts(2))
      & " " & integer'image(counts(3));
    for i in table'high downto 1 loop
      pick(s1, s2, 0, i, j);
      tmp := table(i);
      table(i) := table(j);
      table(j) := tmp;
    end loop;
    tmp := 0;
    for i in table'range loop
      report "t " & integer'image(i) & " " & integer'image(table(i));
      tmp := tmp + table(i);
    end loop;
    assert tmp = 28 report "shuffle lost an entry" severity failure;
    -- the package's domain errors: reported, then a defined value
    report "sq " & real'image(sqrt(-4.0));
    report "lg " & real'image(log(-1.0)) & " " & real'image(log(0.0));
    report "as " & real'image(arcsin(1.5));
    report "at " & real'image(arctan(0.0, 0.0));
    s1 := 2147483647;
    uniform(s1, s2, r);
    report "seed " & integer'image(s1) & " " & real'image(round(r * 1.0e9) / 1.0e9);
    wait;
  end process;
end architecture;
