-- A `wait for 0 ns` loop steps through the deltas of a time step without advancing time; it sees each
-- delta's signal update.
entity tb is
end entity;

architecture bench of tb is
  signal chain : bit_vector(0 to 4) := "00000";
begin
  chain(0) <= '1' after 2 ns;
  ripple : for n in 1 to 4 generate
    chain(n) <= chain(n - 1);
  end generate;

  stepper : process
    variable deltas : natural := 0;
  begin
    wait for 2 ns;
    while chain(4) = '0' loop
      report "delta " & integer'image(deltas) & " chain " & to_string(chain) & " at " & time'image(now);
      wait for 0 ns;
      deltas := deltas + 1;
    end loop;
    report "rippled after " & integer'image(deltas) & " deltas at " & time'image(now);
    for n in 1 to 100 loop
      wait for 0 ns;
    end loop;
    report "100 more deltas at " & time'image(now);
    wait;
  end process;
end architecture;
