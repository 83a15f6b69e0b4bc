entity tb is end;
architecture a of tb is
  signal s : bit := '0';
  alias st is s'stable(1 ns);
  alias sd is s'delayed(1 ns);
  signal g : bit;
begin
  s <= '1' after 2 ns, '0' after 6 ns;
  allp : process (all)
  begin
    report "all: st=" & boolean'image(st) & " sd=" & bit'image(sd) & " at " & time'image(now);
  end process;
  attrs : process
  begin
    wait for 10 ns;
    report "st'last_event=" & time'image(st'last_event) & " sd'last_value=" & bit'image(sd'last_value)
      & " st'last_active=" & time'image(st'last_active) & " sd'active=" & boolean'image(sd'active);
    wait;
  end process;
  guarded_block : block (not st)
  begin
    g <= guarded '1';
  end block;
  gw : process (g) begin report "g=" & bit'image(g) & " at " & time'image(now); end process;
  postponed assert st or now < 1 ns report "postponed: s moved at " & time'image(now) severity note;
end;
