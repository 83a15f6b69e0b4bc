-- Pure functions with constant arguments that read generics of their instance or of a package instance,
-- and one whose loop runs long: every instance gets its own value.
package scaling is
  generic (K : integer);
  function scaled(x : integer) return integer;
end package;

package body scaling is
  function scaled(x : integer) return integer is
  begin
    return x * K;
  end function;
end package body;

package by_two is new work.scaling generic map (K => 2);
package by_five is new work.scaling generic map (K => 5);

entity child is
  generic (N : integer);
end entity;

architecture rtl of child is
  function times_n(x : integer) return integer is
  begin
    return x * N;
  end function;
begin
  process
  begin
    report "child " & integer'image(N) & " gives " & integer'image(times_n(7));
    wait;
  end process;
end architecture;

entity tb is
end entity;

architecture bench of tb is
  function long_sum(n : integer) return integer is
    variable sum : integer := 0;
  begin
    for i in 1 to n loop
      sum := (sum + i) mod 1000003;
    end loop;
    return sum;
  end function;
begin
  a : entity work.child generic map (N => 3);
  b : entity work.child generic map (N => 11);

  process
  begin
    report "two " & integer'image(work.by_two.scaled(21)) & " five " & integer'image(work.by_five.scaled(21));
    report "long " & integer'image(long_sum(3000000));
    wait;
  end process;
end architecture;
