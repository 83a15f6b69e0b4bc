entity tb is
end entity tb;

architecture sim of tb is
begin
  process
  begin
    assert false;
    assert false report "a warning" severity warning;
    report "a note" severity note;
    wait for 1 ns;
    report "an error" severity error;
    report "stops here" severity failure;
    report "never shown";
    wait;
  end process;
end architecture sim;
