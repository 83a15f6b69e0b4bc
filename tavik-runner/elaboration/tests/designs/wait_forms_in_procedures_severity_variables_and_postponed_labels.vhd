entity tb is end;
architecture a of tb is
  signal s, t : integer := 0;
  signal c : boolean := false;
  signal done : boolean := false;
  procedure waiter(signal x : in integer; constant limit : in integer; variable hits : inout natural) is
  begin
    loop
      wait on x until x >= limit for 25 ns;
      hits := hits + 1;
      exit when x >= limit or now > 100 ns;
    end loop;
  end procedure;
begin
  drv : process is
  begin
    for i in 1 to 12 loop
      s <= i after 10 ns;
      wait for 10 ns;
      if i mod 3 = 0 then t <= t + 1; end if;
    end loop;
    c <= true;
    wait;
  end process drv;
  w1 : process is
    variable h : natural := 0;
    variable sev : severity_level := note;
  begin
    waiter(s, 5, h);
    report "w1 s reached 5 at " & time'image(now) & " hits " & integer'image(h) severity sev;
    wait until c;
    report "c at " & time'image(now);
    wait on t for 5 ns;
    report "after on t/for: " & time'image(now);
    wait until t = 100 for 20 ns;
    report "timeout at " & time'image(now);
    sev := warning;
    report "severity from a variable" severity sev;
    assert now < 0 ns;
    assert false severity note;
    done <= true;
    wait;
  end process w1;
  lbl : postponed process (t) is
  begin
    report "postponed t=" & integer'image(t);
  end postponed process lbl;
  postponed assert t < 4 report "t grew to " & integer'image(t) severity note;
end;
