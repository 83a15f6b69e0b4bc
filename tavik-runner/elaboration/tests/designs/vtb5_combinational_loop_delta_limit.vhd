-- A bench that wires a DUT's output back to its input without a register by mistake: the ring of
-- inverters oscillates in delta cycles at one time step, and the run must stop with a clear error
-- rather than hang; a monitor counts the toggles it saw before the stop.
entity tb is
end entity;

architecture bench of tb is
  signal a, b : bit := '0';
  signal enable : bit := '0';
  signal toggles : natural := 0;
begin
  a <= not b when enable = '1' else '0';
  b <= a;

  count : process(a)
  begin
    toggles <= toggles + 1;
  end process;

  stim : process
  begin
    wait for 10 ns;
    report "closing the loop at " & time'image(now);
    enable <= '1';
    wait for 10 ns;
    report "not reached";
    wait;
  end process;
end architecture;
