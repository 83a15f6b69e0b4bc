-- 0.0 and -0.0 are one REAL value: assigning one while a signal holds the other is a transaction without
-- an event, for scalar signals, record fields and array elements, and also through a port.
entity zero_sink is
  port (x : in real);
end entity;

architecture a of zero_sink is
begin
  process
  begin
    wait on x;
    report "sink woken by x = " & real'image(abs x) & " at " & time'image(now);
  end process;
end architecture;

entity tb is
end entity;

architecture a of tb is
  type pair is record
    x : real;
    n : integer;
  end record;
  type reals is array (0 to 1) of real;
  signal r : real := 0.0;
  signal p : pair := (0.0, 1);
  signal v : reals := (0.0, 1.0);
  signal zero_wakes : natural := 0;
begin
  sink : entity work.zero_sink port map (x => r);

  waiter : process
  begin
    wait on r, p, v;
    report "woken at " & time'image(now) & ", r = " & real'image(abs r);
  end process;

  transactions : process
  begin
    wait on r'transaction;
    report "transaction on r at " & time'image(now);
  end process;

  stim : process
  begin
    r <= -0.0;
    p <= (-0.0, 1);
    v <= (-0.0, 1.0);
    wait for 0 ns;
    report "r event " & boolean'image(r'event) & ", active " & boolean'image(r'active);
    report "p event " & boolean'image(p'event) & ", active " & boolean'image(p'active);
    report "p.x event " & boolean'image(p.x'event);
    report "v event " & boolean'image(v'event) & ", active " & boolean'image(v'active);
    report "v(0) event " & boolean'image(v(0)'event);
    report "r quiet " & boolean'image(r'quiet) & ", stable " & boolean'image(r'stable);
    wait for 1 ns;
    report "r stable for 2 ns " & boolean'image(r'stable(2 ns)) & ", no event yet " &
      boolean'image(r'last_event = time'high);
    r <= 1.5;
    wait for 1 ns;
    r <= -0.0;
    wait for 0 ns;
    report "1.5 -> -0.0: event " & boolean'image(r'event) & ", last_value " & real'image(r'last_value);
    r <= 0.0;
    wait for 0 ns;
    report "-0.0 -> 0.0: event " & boolean'image(r'event) & ", last_value " & real'image(r'last_value);
    report "last event " & time'image(r'last_event) & " ago";
    wait;
  end process;
end architecture;
