entity tb is
end entity;

architecture sim of tb is
  constant period : time := 8 ns;
  signal tick : natural := 0;
  signal t_last : time := 0 ns;

  function to_ns(t : time) return integer is
  begin
    return t / 1 ns;
  end function;

  function fmt(t : time) return string is
    variable us_part : integer;
    variable ns_part : integer;
  begin
    us_part := t / 1 us;
    ns_part := (t - us_part * 1 us) / 1 ns;
    return integer'image(us_part) & "us+" & integer'image(ns_part) & "ns";
  end function;
begin
  process
  begin
    wait for period;
    tick <= tick + 1;
    t_last <= now;
    if tick = 4 then
      wait;
    end if;
  end process;

  process
    variable t0 : time;
    variable d : time;
    variable r : real;
  begin
    report "zero " & time'image(0 ns) & " now " & time'image(now);
    t0 := now;
    wait for 1500 ps;
    d := now - t0;
    report "after 1500 ps: " & time'image(now) & " delta " & time'image(d);
    report "ratio " & integer'image(period / 1 ns) & " " & integer'image(1 us / period) & " " & integer'image(period / 3 ns);
    report "mod " & time'image(period mod 3 ns) & " rem " & time'image((-period) rem 3 ns) & " mod neg " & time'image((-period) mod 3 ns);
    report "abs " & time'image(abs (-4 ps)) & " scaled " & time'image(period * 3) & " " & time'image(2 * period) & " " & time'image(period / 2);
    report "real scale " & time'image(period * 2.5) & " " & time'image(period / 4.0);
    r := real(period / 1 ps) / 1000.0;
    report "in ns as real " & integer'image(integer(r * 10.0));
    report "compare " & boolean'image(1 us > 999 ns) & " " & boolean'image(1000 ps = 1 ns) & " max " & time'image(maximum(3 ns, 2500 ps));
    wait until tick = 3;
    report "tick 3 at " & time'image(now) & " = " & integer'image(to_ns(now)) & " ns, last " & time'image(t_last);
    wait for 1 us - now mod 1 us + 7 ns;
    report "formatted " & fmt(now) & " image " & time'image(now);
    report "units " & time'image(1 sec) & " " & time'image(2 min) & " " & time'image(1 hr / 1000);
    report "pos " & integer'image(time'pos(3 ns)) & " val " & time'image(time'val(42));
    report "high positive " & boolean'image(time'high > 1 hr) & " low negative " & boolean'image(time'low < 0 fs);
    wait;
  end process;
end architecture;
