-- A traffic-light controller in the textbook manner: durations in a physical type of seconds, a state
-- enumeration with 'IMAGE and 'SUCC, a timer component bound by a two-level configuration, a sensor
-- procedure with waits, aliases of the state literals, and a postponed safety assertion.
package traffic_pkg is
  type duration is range 0 to 1e6 units
    msec;
    secs = 1000 msec;
    mins = 60 secs;
  end units;
  function to_time (d : duration) return time;
  type light_state is (north_green, north_amber, all_red_1, east_green, east_amber, all_red_2);
  type lamp is (off, red, amber, green);
  type lamps is record
    north, east : lamp;
  end record;
  function lamps_of (s : light_state) return lamps;
  type duration_table is array (light_state) of duration;
end;
package body traffic_pkg is
  function to_time (d : duration) return time is
  begin
    return (d / msec) * 1 us;  -- one millisecond of the model is one microsecond simulated
  end;
  function lamps_of (s : light_state) return lamps is
  begin
    case s is
      when north_green => return (green, red);
      when north_amber => return (amber, red);
      when east_green => return (red, green);
      when east_amber => return (red, amber);
      when others => return (red, red);
    end case;
  end;
end;

use work.traffic_pkg.all;
entity timer is
  generic (scale : positive := 1);
  port (start : in bit; length : in duration; expired : out bit);
end;
architecture counting of timer is
begin
  process
  begin
    expired <= '0';
    wait until start = '1';
    wait for to_time(length) / scale;
    expired <= '1';
    wait until start = '0';
  end process;
end;
architecture instant of timer is
begin
  expired <= start after 1 ns;
end;

use work.traffic_pkg.all;
entity controller is
  generic (times : duration_table);
  port (car_east : in bit; lights : out lamps; state_out : out light_state);
end;
architecture fsm of controller is
  component delay_timer
    generic (scale : positive := 1);
    port (start : in bit; length : in duration; expired : out bit);
  end component;
  signal state : light_state := all_red_2;
  signal start, expired : bit := '0';
  signal length : duration := 0 msec;
  alias ng is north_green [return light_state];
begin
  t : delay_timer port map (start, length, expired);
  lights <= lamps_of(state);
  state_out <= state;
  step : process
  begin
    length <= times(state);
    start <= '1';
    wait until expired = '1';
    start <= '0';
    wait until expired = '0';
    if state = north_green and car_east = '0' then
      null;  -- stay green for the north while nobody waits in the east
    elsif state = light_state'high then
      state <= ng;
    else
      state <= light_state'succ(state);
    end if;
    wait for 0 ns;
  end process;
end;

use work.traffic_pkg.all;
entity traffic_tb is end;
architecture bench of traffic_tb is
  component ctrl
    generic (times : duration_table);
    port (car_east : in bit; lights : out lamps; state_out : out light_state);
  end component;
  constant times : duration_table :=
    (north_green => 20 secs, north_amber => 3 secs, all_red_1 => 1 secs,
     east_green => 10 secs, east_amber => 3 secs, all_red_2 => 1500 msec);
  signal car_east : bit := '0';
  signal lights : lamps;
  signal state : light_state;
  signal changes : natural := 0;

  procedure car_arrives (signal sensor : out bit; at_time : time; stay : time) is
  begin
    wait for at_time - now;
    sensor <= '1';
    wait for stay;
    sensor <= '0';
  end;
begin
  dut : ctrl generic map (times) port map (car_east, lights, state);

  cars : process
  begin
    car_arrives(car_east, 30 ms, 25 ms);
    car_arrives(car_east, 120 ms, 40 ms);
    wait;
  end process;

  log : process (state)
  begin
    report time'image(now) & " " & light_state'image(state) & " north=" & lamp'image(lights.north) &
           " east=" & lamp'image(lights.east) & " pos=" & integer'image(light_state'pos(state));
    changes <= changes + 1;
  end process;

  stop : process
  begin
    wait for 200 ms;
    report "changes " & integer'image(changes) & " total green " &
           duration'image(times(north_green) + times(east_green)) & " = " &
           integer'image((times(north_green) + times(east_green)) / secs) & " s";
    std.env.stop(0);
    wait;
  end process;

  postponed assert not (lights.north = green and lights.east = green)
    report "both directions green" severity failure;
end;

configuration tb of traffic_tb is
  for bench
    for dut : ctrl
      use entity work.controller(fsm);
      for fsm
        for t : delay_timer
          use entity work.timer(counting) generic map (scale => 1);
        end for;
      end for;
    end for;
  end for;
end;
