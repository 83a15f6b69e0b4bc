-- 'LAST_VALUE, 'DELAYED, 'STABLE and 'EVENT of record and array signals, and aggregate targets
-- that split one assignment over fields driven by different processes.
entity tb is
end entity;

architecture sim of tb is
  type pair is record
    hi, lo : natural range 0 to 15;
  end record;
  type quad is array (0 to 3) of natural range 0 to 15;
  signal p : pair := (0, 0);
  signal q : quad := (others => 0);
  signal p_d : pair;
  signal x, y : natural range 0 to 15 := 0;
begin
  p_d <= p'delayed(3 ns);

  writer : process
  begin
    for i in 1 to 4 loop
      wait for 5 ns;
      (p.hi, q(1)) <= pair'(i, 2 * i);
      (x, y) <= pair'(i + 10, i);
    end loop;
    wait;
  end process;

  lo_writer : process
  begin
    wait for 7 ns;
    p.lo <= 9;
    wait for 10 ns;
    p.lo <= 3;
    wait;
  end process;

  watch : process
    variable last : pair;
    variable q_last : quad;
  begin
    wait on p, q, p_d;
    last := p'last_value;
    q_last := q'last_value;
    report "p=(" & integer'image(p.hi) & "," & integer'image(p.lo) & ") last=(" & integer'image(last.hi) & ","
      & integer'image(last.lo) & ") delayed=(" & integer'image(p_d.hi) & "," & integer'image(p_d.lo)
      & ") q(0 to 3)=" & integer'image(q(0)) & integer'image(q(1)) & integer'image(q(2)) & integer'image(q(3))
      & " q'last_value(1)=" & integer'image(q_last(1)) & " p'event=" & boolean'image(p'event)
      & " q stable 4 ns=" & boolean'image(q'stable(4 ns)) & " x,y=" & integer'image(x) & "," & integer'image(y)
      & " @" & time'image(now);
  end process;
end architecture;
