entity tb is
end entity tb;

architecture sim of tb is
  signal ready : bit := '0';
begin
  ready <= '1' after 20 ns;

  process
  begin
    wait for 10 ns;
    assert ready = '1' severity failure;
    report "not reached";
    wait;
  end process;
end architecture sim;
