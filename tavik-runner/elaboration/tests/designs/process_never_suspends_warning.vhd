-- A process with neither a sensitivity list nor a wait statement never suspends: elaboration warns of it,
-- once for all its instances; processes that wait inside a called procedure, or that call one, are left
-- alone. The endless process ends the run when its counter leaves its range.
entity spinner is
end entity;

architecture a of spinner is
begin
  spin : process
    variable n : natural range 0 to 1000 := 0;
  begin
    n := n + 1;
  end process;
end architecture;

entity tb is
end entity;

architecture a of tb is
  signal tick : bit := '0';

  procedure pause(signal s : in bit) is
  begin
    wait on s;
  end procedure;

  procedure note(x : integer) is
  begin
    report "note " & integer'image(x);
  end procedure;
begin
  g : for i in 0 to 1 generate
    u : entity work.spinner;
  end generate;

  waits_in_call : process
  begin
    pause(tick);
  end process;

  calls_a_procedure : process
  begin
    note(1);
    pause(tick);
  end process;

  sensitive : process (tick)
  begin
  end process;
end architecture;
