-- Assertions of every severity; the failure stops the simulation and later events never happen.
entity tb is
end entity tb;

architecture sim of tb is
  type level_array is array (natural range <>) of severity_level;
  constant levels : level_array := (note, warning, error, failure);
  signal phase : natural := 0;
begin
  phase <= 1 after 1 ns, 2 after 2 ns, 3 after 3 ns, 4 after 4 ns;

  process (phase)
  begin
    if phase > 0 then
      assert phase > 4 report "phase " & integer'image(phase) & " at level "
        & severity_level'image(levels(phase - 1)) severity levels(phase - 1);
      report "after the assertion of phase " & integer'image(phase);
    end if;
  end process;

  late : process
  begin
    wait for 10 ns;
    report "never printed" severity note;
    wait;
  end process;
end architecture sim;
