entity tb is
end entity tb;

architecture sim of tb is
begin
  process
  begin
    wait for 7 ns;
    report "giving up" severity failure;
    report "not reached";
    wait;
  end process;
end architecture sim;
