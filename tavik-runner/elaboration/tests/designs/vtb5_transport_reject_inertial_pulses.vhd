-- Pulse handling of the delay models side by side: one stimulus of pulses of 1, 2, 4 and 8 ns fed
-- through transport, inertial (default rejection), reject 3 ns inertial and reject 0 ns inertial
-- delays of 5 ns; an event counter per output shows which pulses got through.
entity tb is
end entity;

architecture bench of tb is
  signal stim : bit := '0';
  signal tr, inr, rj3, rj0 : bit := '0';
  signal n_tr, n_in, n_rj3, n_rj0 : natural := 0;
begin
  tr <= transport stim after 5 ns;
  inr <= stim after 5 ns;
  rj3 <= reject 3 ns inertial stim after 5 ns;
  rj0 <= reject 0 ns inertial stim after 5 ns;

  n_tr <= n_tr + 1 when tr'event;
  n_in <= n_in + 1 when inr'event;
  n_rj3 <= n_rj3 + 1 when rj3'event;
  n_rj0 <= n_rj0 + 1 when rj0'event;

  log : process(tr, inr, rj3, rj0)
  begin
    if now > 0 ns then
      report "at " & time'image(now) & " tr " & bit'image(tr) & " in " & bit'image(inr) & " rj3 " &
        bit'image(rj3) & " rj0 " & bit'image(rj0);
    end if;
  end process;

  driver : process
    constant widths : time_vector := (1 ns, 2 ns, 4 ns, 8 ns);
  begin
    for i in widths'range loop
      stim <= '1';
      wait for widths(i);
      stim <= '0';
      wait for 20 ns;
    end loop;
    -- A waveform with several elements on one statement.
    stim <= '1', '0' after 2 ns, '1' after 6 ns, '0' after 7 ns;
    wait for 30 ns;
    report "pulses through: transport " & integer'image(n_tr / 2) & " inertial " & integer'image(n_in / 2) &
      " reject 3 ns " & integer'image(n_rj3 / 2) & " reject 0 ns " & integer'image(n_rj0 / 2);
    wait;
  end process;
end architecture;
