entity tb is
end entity tb;

architecture sim of tb is
  signal s : integer := 0;
  signal v : bit_vector(3 downto 0) := "0000";
  alias top_bit : bit is v(3);
  signal stable_wakes, quiet_wakes, delayed_wakes, alias_wakes, trans_wakes : natural := 0;
  signal delayed_seen : integer := -1;
begin
  stim : process
  begin
    wait for 10 ns;
    s <= 1;
    wait for 1 ns;
    s <= 1;
    wait for 5 ns;
    s <= 2;
    v <= "1000";
    wait for 10 ns;
    v(0) <= '1';
    wait for 10 ns;
    report "stable=" & integer'image(stable_wakes) & " quiet=" & integer'image(quiet_wakes) & " delayed=" & integer'image(delayed_wakes) & " alias=" & integer'image(alias_wakes) & " trans=" & integer'image(trans_wakes) & " last delayed=" & integer'image(delayed_seen);
    assert stable_wakes = 4 and quiet_wakes = 4 and delayed_wakes = 2 and alias_wakes = 1 and trans_wakes = 2;
    report "done";
    wait;
  end process;

  -- a process sensitive to implicit signals
  on_stable : process (s'stable(2 ns))
  begin
    if now > 0 ns then
      stable_wakes <= stable_wakes + 1;
    end if;
  end process;

  on_quiet : process (s'quiet(2 ns))
  begin
    if now > 0 ns then
      quiet_wakes <= quiet_wakes + 1;
    end if;
  end process;

  on_delayed : process (s'delayed(3 ns))
  begin
    if now > 0 ns then
      delayed_wakes <= delayed_wakes + 1;
      delayed_seen <= s'delayed(3 ns);
    end if;
  end process;

  on_alias : process (top_bit)
  begin
    if top_bit'event then
      alias_wakes <= alias_wakes + 1;
    end if;
  end process;

  on_trans : process
  begin
    wait on v'transaction;
    trans_wakes <= trans_wakes + 1;
  end process;
end architecture sim;
