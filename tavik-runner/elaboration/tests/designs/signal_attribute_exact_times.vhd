entity tb is
end entity tb;

architecture sim of tb is
  signal s : integer := 3;
  signal b : bit := '0';
  signal st : boolean;
  signal q : boolean;
  signal d : integer;
  signal t : bit;
begin
  st <= s'stable(4 ns);
  q <= s'quiet(4 ns);
  d <= s'delayed(3 ns);

  stim : process
  begin
    wait for 10 ns;
    s <= 4;
    wait for 0 ns;
    report "e=" & boolean'image(s'event) & " a=" & boolean'image(s'active) & " lv=" & integer'image(s'last_value)
      & " le=" & time'image(s'last_event) & " la=" & time'image(s'last_active);
    wait for 0 ns;
    report "next delta e=" & boolean'image(s'event) & " a=" & boolean'image(s'active);
    wait for 5 ns;
    s <= 4;                  -- active, no event
    wait for 0 ns;
    report "same e=" & boolean'image(s'event) & " a=" & boolean'image(s'active) & " lv=" & integer'image(s'last_value)
      & " le=" & time'image(s'last_event) & " la=" & time'image(s'last_active);
    wait for 2 ns;
    report "17 ns le=" & time'image(s'last_event) & " la=" & time'image(s'last_active)
      & " st=" & boolean'image(s'stable(6 ns)) & " st7=" & boolean'image(s'stable(7 ns))
      & " q1=" & boolean'image(s'quiet(1 ns)) & " q2=" & boolean'image(s'quiet(2 ns)) & " q3=" & boolean'image(s'quiet(3 ns));
    s <= 9;
    wait for 1 ns;
    s <= 11;
    wait for 20 ns;
    report "b last_value before any event " & bit'image(b'last_value) & " le=" & time'image(b'last_event);
    wait;
  end process;

  mon_st : process (st)
  begin
    report "stable(4 ns) " & boolean'image(st);
  end process;
  mon_q : process (q)
  begin
    report "quiet(4 ns) " & boolean'image(q);
  end process;
  mon_d : process (d)
  begin
    report "delayed(3 ns) " & integer'image(d);
  end process;
  mon_t : process (s'transaction)
  begin
    report "transaction " & bit'image(s'transaction) & " s=" & integer'image(s);
  end process;
end architecture sim;
