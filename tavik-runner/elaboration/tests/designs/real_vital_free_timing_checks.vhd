-- A behavioural model with timing written the way vendor simulation models are: transport and inertial
-- delays with reject limits, a pulse-rejecting buffer, delays chosen by generics of type time, a
-- waveform of several elements, 'delayed outputs, and a path delay that depends on the edge.
library ieee;
use ieee.std_logic_1164.all;

entity buffer_model is
  generic (t_rise : time := 2 ns; t_fall : time := 3 ns; t_reject : time := 1 ns);
  port (a : in std_logic; y_inertial, y_transport, y_reject : out std_logic);
end entity;

architecture behav of buffer_model is
begin
  process (a)
    variable delay : time;
  begin
    if a = '1' then
      delay := t_rise;
    else
      delay := t_fall;
    end if;
    y_inertial <= a after delay;
    y_transport <= transport a after delay;
    y_reject <= reject t_reject inertial a after delay;
  end process;
end architecture;

library ieee;
use ieee.std_logic_1164.all;

entity tb is
end entity;

architecture bench of tb is
  signal a, yi, yt, yr : std_logic := '0';
  signal wave : std_logic := '0';
  signal late : std_logic;
  type event_t is record
    at : time;
    yi, yt, yr : std_logic;
  end record;
begin
  dut : entity work.buffer_model generic map (t_rise => 2 ns, t_fall => 3 ns, t_reject => 1 ns)
    port map (a => a, y_inertial => yi, y_transport => yt, y_reject => yr);

  late <= wave'delayed(4 ns);

  stimulus : process
  begin
    wait for 10 ns;
    a <= '1';
    wait for 5 ns;
    a <= '0';
    wait for 1.5 ns;
    a <= '1';
    wait for 0.5 ns;
    a <= '0';
    wait for 10 ns;
    a <= '1', '0' after 2.5 ns, '1' after 4 ns, '0' after 10 ns;
    wave <= '1' after 1 ns, '0' after 3 ns, 'X' after 5 ns, '0' after 6 ns;
    wait for 30 ns;
    wait;
  end process;

  trace : process (yi, yt, yr)
  begin
    if now > 0 ns then
      report "t=" & time'image(now) & " inertial " & std_logic'image(yi) & " transport " & std_logic'image(yt)
        & " reject " & std_logic'image(yr);
    end if;
  end process;

  delayed_trace : process (late)
  begin
    if now > 0 ns then
      report "t=" & time'image(now) & " delayed wave " & std_logic'image(late);
    end if;
  end process;
end architecture;
