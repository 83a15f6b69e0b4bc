-- External names with relative paths from inside generate instances to a sibling and to the parent's
-- constant, absolute paths into generate bodies, and package paths to a signal and a constant.
package cfg is
  constant WIDTH : natural := 4;
  signal heartbeat : bit := '0';
end;
entity leaf is generic (N : natural); end;
architecture r of leaf is
  signal val : integer := N * 10;
  constant K : natural := N + 100;
begin
  val <= val + 1 after 3 ns when val < N * 10 + 2;
  probe: process begin
    wait for 1 ns;
    report "leaf" & integer'image(N) & " sees sibling val=" & integer'image(<<signal ^.^.g(1).l.val : integer>>)
      & " parent tag=" & integer'image(<<constant ^.^.TAG : integer>>);
    wait;
  end process;
end;
entity mid is end;
architecture r of mid is
  constant TAG : integer := 77;
begin
  g: for i in 0 to 2 generate
    l: entity work.leaf generic map (N => i);
  end generate;
end;
entity tb is end;
architecture a of tb is
begin
  m: entity work.mid;
  work.cfg.heartbeat <= not work.cfg.heartbeat after 4 ns when now < 10 ns;
  chk: process
    alias v2 is <<signal .tb.m.g(2).l.val : integer>>;
    alias k1 is <<constant .tb.m.g(1).l.K : natural>>;
    alias hb is <<signal @work.cfg.heartbeat : bit>>;
    constant w : natural := <<constant @work.cfg.WIDTH : natural>>;
  begin
    report "k1=" & integer'image(k1) & " w=" & integer'image(w);
    for i in 1 to 4 loop
      wait on v2, hb;
      report time'image(now) & " v2=" & integer'image(v2) & " hb=" & bit'image(hb) & " v2'event=" & boolean'image(v2'event);
    end loop;
    wait;
  end process;
end;
