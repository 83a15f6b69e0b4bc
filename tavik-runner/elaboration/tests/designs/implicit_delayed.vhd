entity tb is
end entity;

architecture sim of tb is
  type pair is record
    a : integer;
    b : bit;
  end record;
  signal s : integer := 0;
  signal v : bit_vector(3 downto 0) := "0000";
  signal r : pair := (0, '0');
begin
  stimulus : process
  begin
    wait for 1 ns;
    s <= 1;
    v <= "0011";
    r <= (5, '1');
    wait for 4 ns;
    s <= 2;
    v(2) <= '1';
    wait for 1 ns;
    s <= 3;
    r.a <= 6;
    wait;
  end process;

  -- The value of s three nanoseconds ago.
  follow : process
  begin
    for i in 1 to 3 loop
      wait on s'delayed(3 ns);
      report "s'delayed(3 ns) = " & integer'image(s'delayed(3 ns)) & ", s = " & integer'image(s);
    end loop;
    wait;
  end process;

  -- Without a parameter: one delta cycle behind.
  delta : process
  begin
    wait on s;
    assert s'delayed /= s report "s'delayed follows in the same cycle" severity failure;
    wait on s'delayed;
    assert s'delayed = s report "s'delayed does not follow" severity failure;
    report "s'delayed caught up with s = " & integer'image(s) & " after a delta";
    wait;
  end process;

  vector : process (v'delayed(2 ns))
  begin
    if now > 0 ns then
      report "v'delayed(2 ns) = " & to_string(v'delayed(2 ns)) & ", v = " & to_string(v);
    end if;
  end process;

  element : process
  begin
    wait until v(2)'delayed(1500 ps) = '1';
    report "v(2)'delayed(1500 ps) rose, v'delayed(2 ns)(2) = " & bit'image(v'delayed(2 ns)(2));
    wait;
  end process;

  fields : process
    variable late : pair;
  begin
    wait on r'delayed(2500 ps);
    late := r'delayed(2500 ps);
    report "r'delayed(2500 ps) = (" & integer'image(late.a) & ", " & bit'image(late.b) & ")";
    wait on r.a'delayed(2500 ps);
    report "r.a'delayed(2500 ps) = " & integer'image(r.a'delayed(2500 ps));
    wait;
  end process;
end architecture;
