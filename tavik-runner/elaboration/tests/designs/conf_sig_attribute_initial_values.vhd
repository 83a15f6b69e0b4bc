entity tb is
end entity tb;

architecture sim of tb is
  signal never : integer := 42;
  signal rec : bit_vector(0 to 1) := "10";
  signal once : time := 1 ns;
begin
  process
    variable rec_last : bit_vector(0 to 1);
  begin
    report "start: last_value " & integer'image(never'last_value) & " last_event "
      & boolean'image(never'last_event = time'high) & " last_active " & boolean'image(never'last_active = time'high)
      & " stable " & boolean'image(never'stable(1 ns)) & " quiet " & boolean'image(never'quiet)
      & " delayed " & integer'image(never'delayed(5 ns));
    wait for 3 ns;
    once <= 1 ns;
    wait for 0 ns;
    rec_last := rec'last_value;
    report "same value: last_value " & time'image(once'last_value) & " last_active " & time'image(once'last_active)
      & " last_event " & boolean'image(once'last_event = time'high) & " rec last " & bit'image(rec_last(0));
    wait for 2 ns;
    report "later: never last_event " & boolean'image(never'last_event = time'high) & " once last_active "
      & time'image(once'last_active) & " event " & boolean'image(once'event);
    wait;
  end process;
end architecture sim;
