-- An external signal name of an alias of a scalar element, whose subtype takes its bounds from a generic so
-- that elaboration computes its layout: reading it, waiting on it and its 'DELAYED.
entity dut is
  generic (top : natural);
end entity;

architecture rtl of dut is
  type counts is array (0 to 3) of integer range 0 to top;
  signal tally : counts := (others => 0);
  alias third is tally(2);
begin
  process
  begin
    wait for 2 ns;
    tally(2) <= top - 1;
    wait for 2 ns;
    tally(2) <= top;
    wait;
  end process;
end architecture;

entity tb is
  generic (top : natural := 9);
end entity;

architecture sim of tb is
  subtype count is integer range 0 to top;
begin
  u : entity work.dut generic map (top => top);
  process
    alias probe is <<signal .tb.u.third : count>>;
  begin
    report "third starts at " & integer'image(probe);
    for k in 1 to 2 loop
      wait on probe;
      report "third is " & integer'image(probe) & " at " & time'image(now) & ", a delta ago " &
             integer'image(probe'delayed(0 ns));
    end loop;
    wait;
  end process;
end architecture;
