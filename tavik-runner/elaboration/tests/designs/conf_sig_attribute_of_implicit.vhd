entity tb is
end entity tb;

architecture sim of tb is
  signal s : integer := 0;
begin
  process
  begin
    wait for 1 ns;
    s <= 1;
    wait for 1 ns;
    s <= 1;
    wait for 5 ns;
    s <= 2;
    wait;
  end process;
  process
  begin
    wait on s'delayed(2 ns)'transaction;
    report "delayed transaction at " & time'image(now) & " value " & integer'image(s'delayed(2 ns));
    if now < 9 ns then
      loop
        wait on s'delayed(2 ns)'transaction;
        report "delayed transaction at " & time'image(now) & " value " & integer'image(s'delayed(2 ns));
        exit when now >= 9 ns;
      end loop;
    end if;
    wait;
  end process;
  process
  begin
    wait until s'stable(1 ns)'event;
    report "stable(1 ns) changed at " & time'image(now) & " to " & boolean'image(s'stable(1 ns));
    wait until s'stable(1 ns)'event;
    report "stable(1 ns) changed at " & time'image(now) & " to " & boolean'image(s'stable(1 ns));
    wait until s'quiet(1 ns)'event;
    report "quiet(1 ns) changed at " & time'image(now) & " to " & boolean'image(s'quiet(1 ns))
      & " last_event " & time'image(s'quiet(1 ns)'last_event);
    wait;
  end process;
end architecture sim;
