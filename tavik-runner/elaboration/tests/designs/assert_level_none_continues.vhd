entity tb is
end entity tb;

architecture sim of tb is
  signal s : bit := '0';
begin
  s <= '1' after 3 ns, '0' after 7 ns;

  checker : process (s)
  begin
    assert s = '0' report "s is high" severity note;
    assert s = '0' report "s is high (warning)" severity warning;
    assert s'event or now = 0 ns report "no event" severity error;
  end process;

  main : process
  begin
    wait for 1 ns;
    report "first error" severity error;
    wait for 1 ns;
    assert false;
    wait for 8 ns;
    report "a failure" severity failure;
    report "after failure";
    wait;
  end process;
end architecture sim;
