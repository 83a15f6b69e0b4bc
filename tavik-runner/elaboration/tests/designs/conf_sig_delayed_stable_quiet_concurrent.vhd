entity tb is
end entity tb;

architecture sim of tb is
  signal s : bit := '0';
  signal v : bit_vector(1 to 3) := "000";
  signal st_s, q_s : boolean := true;
  signal dv : bit_vector(1 to 3);
begin
  dv <= v'delayed(2 ns);
  st_s <= s'stable(3 ns);
  q_s <= s'quiet(3 ns);
  stim : process
  begin
    wait for 1 ns;
    s <= '1';
    v <= "101";
    wait for 1 ns;
    s <= '1';
    v(2) <= '1';
    wait for 10 ns;
    wait;
  end process;
  check : process
  begin
    wait for 1 ns;
    wait for 0 ns;
    report "t=1: stable " & boolean'image(s'stable(3 ns)) & " quiet " & boolean'image(s'quiet(3 ns))
      & " delayed " & bit'image(s'delayed(2 ns));
    wait for 1 ns;
    wait for 0 ns;
    report "t=2: stable " & boolean'image(s'stable(3 ns)) & " quiet " & boolean'image(s'quiet(3 ns))
      & " dv " & bit'image(dv(1)) & bit'image(dv(3));
    wait for 1 ns;
    report "t=3: dv " & bit'image(dv(1)) & bit'image(dv(2)) & bit'image(dv(3)) & " vd "
      & bit'image(v'delayed(2 ns)(1));
    wait for 1 ns;
    report "t=4: dv " & bit'image(dv(1)) & bit'image(dv(2)) & bit'image(dv(3)) & " st " & boolean'image(st_s)
      & " q " & boolean'image(q_s);
    wait for 1 ns;
    report "t=5: st " & boolean'image(st_s) & " q " & boolean'image(q_s);
    wait for 1 ns;
    report "t=6: st " & boolean'image(st_s) & " q " & boolean'image(q_s);
    wait;
  end process;
  assert not (st_s'event and st_s) report "stable rises at " & time'image(now) severity note;
  assert not (q_s'event and q_s) report "quiet rises at " & time'image(now) severity note;
end architecture sim;
