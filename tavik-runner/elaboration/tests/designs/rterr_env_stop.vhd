entity tb is
end entity tb;

architecture sim of tb is
begin
  process
  begin
    wait for 12 ns;
    report "stopping";
    std.env.stop(3);
    report "not reached";
    wait;
  end process;
end architecture sim;
