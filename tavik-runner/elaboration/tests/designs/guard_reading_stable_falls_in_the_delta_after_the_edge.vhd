-- GUARD is the value of its guard expression after every update of the signals the expression reads,
-- implicit signals among them: with `not clk'stable` the guard falls in the delta after the edge, when
-- clk'STABLE becomes TRUE again, so a guarded assignment of a value that changes in that delta keeps the
-- value from before the edge, while a guard on clk'EVENT alone stays TRUE until clk changes again.
entity tb is end entity;
architecture a of tb is
  signal clk : bit := '0';
  signal d, q, q_event, q_stable : integer := 0;
begin
  on_event : block (clk'event and clk = '1')
  begin
    q <= guarded d;
    q_event <= guarded q;
    process (guard)
    begin
      report "on_event guard=" & boolean'image(guard) & " at " & time'image(now);
    end process;
  end block;

  on_stable : block (clk = '1' and not clk'stable)
  begin
    q_stable <= guarded q;
    process (guard)
    begin
      report "on_stable guard=" & boolean'image(guard) & " at " & time'image(now);
    end process;
  end block;

  process
  begin
    d <= 1;
    wait for 1 ns;
    clk <= '1';
    wait for 1 ns;
    report "q=" & integer'image(q) & " q_event=" & integer'image(q_event) & " q_stable=" & integer'image(q_stable);
    clk <= '0';
    d <= 2;
    wait for 1 ns;
    clk <= '1';
    wait for 1 ns;
    report "q=" & integer'image(q) & " q_event=" & integer'image(q_event) & " q_stable=" & integer'image(q_stable);
    wait;
  end process;
end architecture;
