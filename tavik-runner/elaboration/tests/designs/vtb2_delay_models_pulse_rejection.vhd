-- A delay-line model checked with the three delay mechanisms: transport
-- keeps every pulse, inertial drops pulses shorter than the delay, and
-- a reject limit shorter than the delay keeps only pulses longer than the limit; a
-- monitor records the edge times of each output and compares them.
entity tb is
end entity;

architecture bench of tb is
  signal stim : bit := '0';
  signal via_transport, via_inertial, via_reject, via_zero : bit := '0';
  type times_t is array (natural range <>) of time;
  signal done : boolean := false;
begin
  via_transport <= transport stim after 4 ns;
  via_inertial <= stim after 4 ns;
  via_reject <= reject 2 ns inertial stim after 4 ns;
  via_zero <= stim;

  stim_gen : process
    constant widths : times_t := (1 ns, 3 ns, 6 ns, 2 ns, 5 ns);
  begin
    for i in widths'range loop
      stim <= '1';
      wait for widths(i);
      stim <= '0';
      wait for 10 ns;
    end loop;
    wait for 20 ns;
    done <= true;
    wait;
  end process;

  watch : process
    variable rises_t, rises_i, rises_r, rises_z : natural := 0;
    variable last_t : time := 0 ns;
    variable widths_r : times_t(0 to 9);
    variable rise_r : time;
    variable pos : natural := 0;
  begin
    wait on via_transport, via_inertial, via_reject, via_zero, done;
    if via_transport'event and via_transport = '1' then rises_t := rises_t + 1; last_t := now; end if;
    if via_inertial'event and via_inertial = '1' then rises_i := rises_i + 1; end if;
    if via_zero'event and via_zero = '1' then rises_z := rises_z + 1; end if;
    if via_reject'event then
      if via_reject = '1' then
        rises_r := rises_r + 1;
        rise_r := now;
      else
        widths_r(pos) := now - rise_r;
        pos := pos + 1;
      end if;
    end if;
    if done then
      report "rising edges: transport " & integer'image(rises_t) & ", inertial " & integer'image(rises_i) &
        ", reject 2 ns " & integer'image(rises_r) & ", zero delay " & integer'image(rises_z) &
        "; last transport rise at " & time'image(last_t);
      for i in 0 to pos - 1 loop
        report "reject-limited pulse " & integer'image(i) & " width " & time'image(widths_r(i));
      end loop;
      assert rises_t = 5 and rises_i = 2 and rises_r = 3 and rises_z = 5
        report "edge counts differ from the delay rules" severity error;
      wait;
    end if;
  end process;
end architecture;
