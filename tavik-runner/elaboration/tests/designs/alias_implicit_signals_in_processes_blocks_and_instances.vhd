entity watcher is
  generic (name : string; hold : time);
  port (d : in bit);
end entity;

architecture rtl of watcher is
  -- An alias of an implicit signal of a port, one per instance.
  alias quiet_d is d'quiet(hold);
  function is_settled return boolean is
  begin
    return quiet_d;
  end function;
begin
  process (quiet_d)
  begin
    report name & ": quiet=" & boolean'image(quiet_d) & " settled=" & boolean'image(is_settled);
  end process;
end architecture;

entity tb is
end entity;

architecture sim of tb is
  signal a, b : bit := '0';
begin
  stimulus : process
  begin
    wait for 2 ns;
    a <= '1';
    wait for 1 ns;
    b <= '1';
    wait;
  end process;

  u1 : entity work.watcher generic map ("u1", 1 ns) port map (a);
  u2 : entity work.watcher generic map ("u2", 4 ns) port map (b);

  inner : block
    alias ad is a'delayed(500 ps);
  begin
    process
    begin
      wait on ad;
      report "block: ad=" & bit'image(ad) & " at " & time'image(now);
      wait;
    end process;
  end block;

  local : process
    alias bs is b'stable(2 ns);
  begin
    wait until not bs;
    report "process: b changed, bs=" & boolean'image(bs) & " at " & time'image(now);
    wait until bs;
    report "process: b stable again at " & time'image(now);
    wait;
  end process;

  gen : for i in 0 to 1 generate
    alias gs is a'stable((i + 1) * 1 ns);
  begin
    process (gs)
    begin
      if now > 0 ns then
        report "gen " & integer'image(i) & ": gs=" & boolean'image(gs) & " at " & time'image(now);
      end if;
    end process;
  end generate;
end architecture;
