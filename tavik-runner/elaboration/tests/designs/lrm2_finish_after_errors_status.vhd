entity tb is
end entity tb;

architecture sim of tb is
begin
  process
  begin
    assert false report "first error" severity error;
    wait for 2 ns;
    report "second error" severity error;
    std.env.finish;
    report "not reached";
    wait;
  end process;
end architecture sim;
