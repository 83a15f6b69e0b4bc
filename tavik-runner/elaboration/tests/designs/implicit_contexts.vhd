entity late_view is
  port (late : in integer; stable_in : in boolean);
end entity;

architecture rtl of late_view is
begin
  watch : process (late)
  begin
    if now > 0 ns then
      report "late port = " & integer'image(late) & ", stable_in = " & boolean'image(stable_in);
    end if;
  end process;
end architecture;

entity tb is
end entity;

architecture sim of tb is
  signal clk : bit := '0';
  signal s : integer := 0;
  signal v : bit_vector(0 to 3) := "0000";
  signal copy : integer := 0;

begin
  u : entity work.late_view port map (late => s'delayed(1 ns), stable_in => s'stable);

  copy <= s'delayed(500 ps);

  stimulus : process
  begin
    wait for 2 ns;
    s <= 5;
    clk <= '1' after 500 ps;
    wait for 3 ns;
    v(1) <= '1';
    wait for 1 ns;
    v(2) <= '1';
    wait for 2 ns;
    clk <= '0';
    s <= 6;
    wait for 4 ns;
    clk <= '1' after 500 ps;
    wait;
  end process;

  edge : process
  begin
    wait until rising_edge(clk'delayed(1 ns));
    report "clk'delayed(1 ns) rose at " & time'image(now) & ", clk = " & bit'image(clk);
  end process;

  follower : process (copy)
  begin
    if now > 0 ns then
      report "copy = " & integer'image(copy) & " at " & time'image(now);
    end if;
  end process;

  twice : process
  begin
    wait until s'delayed(1 ns)'stable(1500 ps);
    report "s'delayed(1 ns) settled at " & time'image(now);
    wait until s'stable(2 ns) and v(2)'stable(2 ns);
    report "settled at " & time'image(now);
    wait;
  end process;

  g : for i in 1 to 2 generate
    bit_watch : process (v(i)'transaction)
    begin
      if now > 0 ns then
        report "v(" & integer'image(i) & ") active, v'stable = " & boolean'image(v'stable)
               & ", v(1)'stable = " & boolean'image(v(1)'stable);
      end if;
    end process;
  end generate;
end architecture;
