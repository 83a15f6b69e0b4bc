entity tb is
end entity tb;

architecture sim of tb is
  signal s : bit := '0';
  signal n : natural := 0;

  procedure show (signal x : in bit; constant tag : string) is
  begin
    report tag & " x=" & bit'image(x) & " le=" & time'image(x'last_event) & " lv=" & bit'image(x'last_value)
;
  end procedure;
begin
  stim : process
  begin
    wait for 10 ns;
    s <= '1', '0' after 1 ns, '1' after 2 ns, '0' after 3 ns;
    wait for 5 ns;
    s <= '0';
    wait for 1 ns;
    show(s, "16");
    wait for 0 ns;
    wait;
  end process;

  watch_delayed : process
  begin
    wait on s'delayed(5 ns);
    report "delayed(5 ns)=" & bit'image(s'delayed(5 ns)) & " s=" & bit'image(s);
  end process;

  watch_stable : process
  begin
    wait until s'stable(1500 ps);
    report "stable 1.5 ns now " & time'image(now);
    show(s, "w");
  end process;

  watch_quiet : process
  begin
    wait until not s'quiet(1 ns);
    report "quiet(1 ns) false at " & time'image(now);
  end process;
end architecture sim;
