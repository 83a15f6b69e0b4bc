entity tb is
end entity tb;

architecture sim of tb is
begin
  process
  begin
    report "before";
    wait for 10 ns;
    std.env.stop(3);
    report "after";
    wait;
  end process;
end architecture sim;
