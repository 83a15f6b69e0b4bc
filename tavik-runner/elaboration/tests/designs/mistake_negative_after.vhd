-- A delay computed to be negative: the signal assignment fails when it runs.
entity tb is
end entity;

architecture sim of tb is
  signal q : bit;
begin
  process
    variable delay : time := 5 ns;
  begin
    delay := delay - 10 ns;
    q <= '1' after delay;
    wait;
  end process;
end architecture;
