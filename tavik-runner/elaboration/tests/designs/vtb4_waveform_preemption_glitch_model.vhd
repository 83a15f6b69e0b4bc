-- A gate-delay model bench: waveforms of several elements, transport delays that keep every pulse,
-- inertial delays that swallow pulses shorter than the delay, reject limits below the delay, and
-- assignments that preempt transactions already scheduled (a later assignment removing the earlier
-- ones after its first new transaction); a monitor logs every event with 'last_value and the time.
library ieee;
use ieee.std_logic_1164.all;

entity tb is
end entity;

architecture bench of tb is
  signal a, t_out, i_out, r_out, w : std_logic := '0';
  signal n : integer := 0;
begin
  t_out <= transport a after 4 ns;
  i_out <= a after 4 ns;
  r_out <= reject 2 ns inertial a after 4 ns;

  stim : process
  begin
    -- Pulses of 1, 3 and 6 ns.
    a <= '1', '0' after 1 ns, '1' after 5 ns, '0' after 8 ns, '1' after 12 ns, '0' after 18 ns;
    wait for 30 ns;
    -- Preemption on w: the second assignment keeps only transactions before its own first one.
    w <= '1' after 10 ns, '0' after 20 ns, '1' after 30 ns;
    wait for 5 ns;
    w <= transport 'X' after 12 ns;
    wait for 5 ns;
    w <= 'Z' after 3 ns, 'H' after 4 ns;
    n <= 1, 2 after 1 ns, 3 after 2 ns;
    n <= 7 after 1500 ps;
    wait for 40 ns;
    report "done at " & time'image(now);
    wait;
  end process;

  log : process (t_out, i_out, r_out, w, n)
  begin
    if t_out'event then
      report "transport " & std_logic'image(t_out) & " was " & std_logic'image(t_out'last_value);
    end if;
    if i_out'event then
      report "inertial " & std_logic'image(i_out);
    end if;
    if r_out'event then
      report "reject 2 ns " & std_logic'image(r_out);
    end if;
    if w'event then
      report "w " & std_logic'image(w);
    end if;
    if n'event then
      report "n " & integer'image(n);
    end if;
  end process;
end architecture;
