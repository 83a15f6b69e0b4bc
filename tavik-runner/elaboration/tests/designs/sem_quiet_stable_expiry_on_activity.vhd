-- 'QUIET(T) and 'STABLE(T) of scalars and records when a transaction or an event of the prefix falls
-- exactly on the time at which an earlier T runs out: the implicit signal stays false. 'QUIET(T) gets a
-- transaction on every activity of its prefix; 'DELAYED of a 'DELAYED keeps every event.
entity tb is end;
architecture a of tb is
  type rec is record a : integer; b : bit; end record;
  signal s : bit := '0';
  signal r : rec := (0, '0');
  signal n : integer := 0;
begin
  stim : process begin
    -- events on s 2 ns apart: s'stable(2 ns) stays false from 2 ns to 8 ns
    s <= '1' after 2 ns, '0' after 4 ns, '1' after 6 ns;
    -- transactions on r at 1 ns and 3 ns: r'quiet(2 ns) stays false until 5 ns
    r <= (1, '0') after 1 ns, (1, '0') after 3 ns, (2, '1') after 9 ns;
    -- n: events at 1 ns and 2 ns, a transaction without an event at 7 ns
    n <= 1 after 1 ns, 2 after 2 ns, 3 after 6 ns, 3 after 7 ns;
    wait;
  end process;
  mon_s : process(s'stable(2 ns)) begin
    report "s'stable(2 ns)=" & boolean'image(s'stable(2 ns)) & " s=" & bit'image(s);
  end process;
  mon_sq : process(s'quiet(1 ns), s'stable(1 ns)) begin
    report "s'quiet(1 ns)=" & boolean'image(s'quiet(1 ns)) & " s'stable(1 ns)=" & boolean'image(s'stable(1 ns));
  end process;
  mon_r : process(r'transaction) begin
    report "r'transaction a=" & integer'image(r.a) & " r'stable=" & boolean'image(r'stable) &
           " r'quiet(2 ns)=" & boolean'image(r'quiet(2 ns));
  end process;
  mon_rq : process(r'quiet(2 ns)) begin
    report "r'quiet(2 ns) became " & boolean'image(r'quiet(2 ns));
  end process;
  mon_nq : process(n'quiet(1 ns)'transaction) begin
    report "n'quiet(1 ns) transaction, value " & boolean'image(n'quiet(1 ns));
  end process;
  mon_nd : process(n'delayed(1 ns)'delayed(1 ns)) begin
    report "n'delayed(1 ns)'delayed(1 ns)=" & integer'image(n'delayed(1 ns)'delayed(1 ns)) & " n=" & integer'image(n);
  end process;
end;
