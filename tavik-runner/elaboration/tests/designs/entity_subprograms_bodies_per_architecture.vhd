entity checker is
  generic (limit : natural := 3);
  port (count : in natural);
  function over (n : natural) return boolean;
  procedure note (n : natural);
begin
  assert not over(count) report "count above limit" severity warning;
  watch : process (count) is
  begin
    note(count);
  end process;
end entity checker;

architecture fast of checker is
  function over (n : natural) return boolean is
  begin
    return n > limit;
  end function;
  procedure note (n : natural) is
  begin
    report "fast: count " & integer'image(n);
  end procedure;
begin
end architecture fast;

architecture slow of checker is
  function over (n : natural) return boolean is
  begin
    return n > 2 * limit;
  end function;
  procedure note (n : natural) is
  begin
    report "slow: count " & integer'image(n);
  end procedure;
begin
end architecture slow;

entity tb is
end entity tb;

architecture sim of tb is
  signal a, b : natural := 0;
begin
  u1 : entity work.checker(fast) generic map (limit => 1) port map (count => a);
  u2 : entity work.checker(slow) generic map (limit => 1) port map (count => b);
  process
  begin
    for i in 1 to 3 loop
      a <= i;
      wait for 1 ns;
      b <= i;
      wait for 1 ns;
    end loop;
    wait;
  end process;
end architecture sim;
