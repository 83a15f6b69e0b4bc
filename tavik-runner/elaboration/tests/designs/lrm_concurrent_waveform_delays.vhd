entity tb is
end entity tb;

architecture sim of tb is
  signal a : bit := '0';
  signal sel : natural range 0 to 2 := 0;
  signal t_out, i_out, r_out, wave, cond, chosen : bit := '0';
  signal t_count, i_count, r_count, w_count : natural := 0;
begin
  -- delay models on concurrent assignments
  t_out <= transport a after 3 ns;
  i_out <= a after 3 ns;
  r_out <= reject 1 ns inertial a after 3 ns;
  -- a waveform of several elements, started by each event on a
  wave <= '1', '0' after 1 ns, '1' after 2 ns, '0' after 3 ns when a'event else unaffected;
  cond <= '1' after 2 ns when sel = 1 else '0' after 1 ns when sel = 2 else unaffected;
  with sel select chosen <= a after 1 ns when 0, not a after 1 ns when 1, unaffected when others;

  t_count <= t_count + 1 when t_out'event else t_count;
  i_count <= i_count + 1 when i_out'event else i_count;
  r_count <= r_count + 1 when r_out'event else r_count;
  w_count <= w_count + 1 when wave'event else w_count;

  stim : process
  begin
    wait for 10 ns;
    -- a 2 ns pulse: inertial 3 ns swallows it, reject 1 ns keeps it
    a <= '1';
    wait for 2 ns;
    a <= '0';
    wait for 10 ns;
    -- a 0.5 ns pulse: only transport keeps it
    a <= '1';
    wait for 500 ps;
    a <= '0';
    wait for 10 ns;
    assert t_count = 4 and i_count = 0 and r_count = 2 report "counts " & integer'image(t_count) & " " & integer'image(i_count) & " " & integer'image(r_count);
    -- six events from the first pulse, four from the second: each new waveform replaces the rest of the old
    assert w_count = 10 report "wave " & integer'image(w_count);
    sel <= 1;
    wait for 500 ps;
    assert cond = '0' and chosen = '0';
    wait for 1500 ps;
    assert cond = '1' and chosen = '1' report "cond after 2 ns, chosen not a";
    sel <= 2;
    wait for 1 ns;
    assert cond = '0' report "cond after 1 ns";
    a <= '1';
    wait for 2 ns;
    assert chosen = '1' report "unaffected keeps the value";
    report "waveforms t=" & integer'image(t_count) & " i=" & integer'image(i_count) & " r=" & integer'image(r_count) & " w=" & integer'image(w_count) & " at " & time'image(now);
    report "done";
    wait;
  end process;
end architecture sim;
