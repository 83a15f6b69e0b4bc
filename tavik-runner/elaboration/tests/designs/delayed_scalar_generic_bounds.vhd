-- 'DELAYED of scalar signals whose subtypes take their bounds from generics, so that elaboration computes
-- them: an integer counter, a real level and an enumeration range, in a process, in a concurrent
-- assignment, in a sensitivity list, of ports, and of an external name whose object is elaborated after the
-- name.
entity counter is
  generic (top : natural);
end entity;

architecture rtl of counter is
  signal count : integer range 0 to top := 0;
begin
  process
  begin
    for k in 1 to 3 loop
      wait for 2 ns;
      count <= (count + 2) mod (top + 1);
    end loop;
    wait;
  end process;
end architecture;

entity doubler is
  generic (width : natural);
  port (n : in integer range 0 to width; m : out integer range 0 to 2 * width := 0);
end entity;

architecture rtl of doubler is
begin
  m <= n * 2;
  process
  begin
    wait for 3 ns;
    report "doubler: n was " & integer'image(n'delayed(2 ns)) & ", m was " & integer'image(m'delayed(1 ns));
    wait;
  end process;
end architecture;

entity tb is
  generic (top : natural := 9; peak : real := 5.0);
end entity;

architecture sim of tb is
  type phase is (idle, load, run, drain, done);
  subtype busy is phase range load to phase'val(top / 3);
  subtype count_range is integer range 0 to top;
  subtype level is real range 0.0 to peak;
  signal step : count_range := 0;
  signal volts : level := 0.0;
  signal stage : busy := load;
  signal seen : count_range;
  alias count is <<signal .tb.u.count : count_range>>;
begin
  process
  begin
    wait for 1 ns;
    step <= 4;
    volts <= 2.5;
    stage <= run;
    wait for 1 ns;
    report "at 2 ns: step was " & integer'image(step'delayed(2 ns)) & ", is " & integer'image(step) &
           "; volts was " & real'image(volts'delayed(2 ns)) & "; stage was " & phase'image(stage'delayed(2 ns)) &
           ", is " & phase'image(stage'delayed(0 ns));
    wait;
  end process;

  seen <= count'delayed(1 ns);

  process (seen)
  begin
    report "count a nanosecond ago: " & integer'image(seen);
  end process;

  process (step'delayed(1 ns))
  begin
    report "step a nanosecond ago: " & integer'image(step'delayed(1 ns));
  end process;

  u : entity work.counter generic map (top => top);
  d : entity work.doubler generic map (width => top) port map (n => step, m => open);
end architecture;
