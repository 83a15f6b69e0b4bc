library res;
use res.wired_pkg.all;

entity tb_timing is
end entity tb_timing;

architecture sim of tb_timing is
  signal a, inert, trans, rej : bit := '0';
  signal w : wand_bit := '1';
  signal total : summed := 0;
  signal ev : natural := 0;
  signal d1, d2, d3 : natural := 0;
begin
  -- a pulse train: 2 ns, 5 ns and 10 ns wide pulses
  a <= '1' after 10 ns, '0' after 12 ns, '1' after 20 ns, '0' after 25 ns, '1' after 40 ns, '0' after 50 ns;
  inert <= a after 4 ns;
  trans <= transport a after 4 ns;
  rej <= reject 3 ns inertial a after 6 ns;

  drv1 : w <= '0' after 5 ns, '1' after 15 ns;
  drv2 : w <= '1', '0' after 30 ns;
  s1 : total <= 1, 10 after 7 ns;
  s2 : total <= 2, 20 after 8 ns;
  s3 : total <= 3;

  -- a chain of delta cycles
  d1 <= ev;
  d2 <= d1 + 1;
  d3 <= d2 * 2;

  watch : process (inert, trans, rej)
  begin
    report "inert=" & bit'image(inert) & " trans=" & bit'image(trans) & " rej=" & bit'image(rej);
  end process;

  process (w, total)
  begin
    report "w=" & bit'image(w) & " total=" & integer'image(total);
  end process;

  process
  begin
    ev <= 5;
    wait on d3;
    report "d3=" & integer'image(d3) & " after deltas at " & time'image(now);
    wait on d3 for 3 ns;
    report "timeout at " & time'image(now) & " d3'last_event " & time'image(d3'last_event);
    wait until a = '1' for 100 ns;
    report "a rose at " & time'image(now) & " a'delayed(1 ns)=" & bit'image(a'delayed(1 ns));
    wait for 60 ns;
    report "trans'last_event " & time'image(trans'last_event) & " inert'last_value " & bit'image(inert'last_value);
    wait;
  end process;
end architecture sim;
