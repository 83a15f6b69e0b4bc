entity tb is
end entity tb;

architecture sim of tb is
  signal s : natural := 0;
  signal changes : natural := 0;
begin
  process
  begin
    wait for 1 ns;
    s <= 1;
    wait for 0 ns;
    report "delta 1: s " & integer'image(s) & " delayed " & integer'image(s'delayed) & " stable "
      & boolean'image(s'stable) & " quiet " & boolean'image(s'quiet) & " event " & boolean'image(s'event);
    wait for 0 ns;
    report "delta 2: s " & integer'image(s) & " delayed " & integer'image(s'delayed) & " stable "
      & boolean'image(s'stable) & " quiet " & boolean'image(s'quiet);
    s <= 1;
    wait for 0 ns;
    report "delta 3: stable " & boolean'image(s'stable) & " quiet " & boolean'image(s'quiet) & " delayed event "
      & boolean'image(s'delayed'event);
    wait for 0 ns;
    report "delta 4: stable " & boolean'image(s'stable) & " quiet " & boolean'image(s'quiet);
    wait for 1 ns;
    report "delayed changes " & integer'image(changes) & " delayed last_event " & time'image(s'delayed'last_event)
      & " s last_event " & time'image(s'last_event);
    wait;
  end process;
  process (s'delayed)
  begin
    changes <= changes + 1;
  end process;
end architecture sim;
