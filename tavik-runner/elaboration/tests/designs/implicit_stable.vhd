entity tb is
end entity;

architecture sim of tb is
  constant setup : time := 4 ns;
  signal clk : bit := '0';
  signal d : bit := '0';
  signal done : boolean := false;
begin
  clock : process
  begin
    for i in 1 to 6 loop
      wait for 5 ns;
      clk <= not clk;
    end loop;
    done <= true;
    wait;
  end process;

  stimulus : process
  begin
    wait for 2 ns;
    d <= '1';
    wait for 7 ns;
    d <= '0';
    wait for 13 ns;
    d <= '1';
    wait;
  end process;

  check : process (clk)
  begin
    if clk'event and clk = '1' then
      if d'stable(setup) then
        report "d = " & bit'image(d) & " held for " & time'image(d'last_event);
      else
        report "setup violation: d changed " & time'image(d'last_event) & " before the edge" severity warning;
      end if;
      assert d'stable report "d changes with the edge" severity error;
    end if;
  end process;

  watch : process
  begin
    wait until not d'stable(2 ns);
    report "d'stable(2 ns) falls, d = " & bit'image(d);
    wait until d'stable(2 ns);
    report "d'stable(2 ns) rises at " & time'image(now);
    if not done then
      wait until d'stable(2 ns) = false;
      report "again at " & time'image(now);
    end if;
    wait;
  end process;
end architecture;
