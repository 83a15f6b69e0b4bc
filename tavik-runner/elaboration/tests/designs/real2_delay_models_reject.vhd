-- Delay models of gate primitives: inertial, transport and reject ... inertial, glitches on inputs
library ieee;
use ieee.std_logic_1164.all;

entity buf_delays is
  port (a : in std_logic; y_inertial, y_transport, y_reject : out std_logic);
end buf_delays;

architecture model of buf_delays is
begin
  y_inertial <= a after 3 ns;
  y_transport <= transport a after 3 ns;
  y_reject <= reject 1 ns inertial a after 3 ns;
end model;

library ieee;
use ieee.std_logic_1164.all;

entity tb is
end tb;

architecture test of tb is
  signal a : std_logic := '0';
  signal yi, yt, yr : std_logic;
begin
  dut : entity work.buf_delays port map (a, yi, yt, yr);

  stim : process
  begin
    wait for 10 ns;
    a <= '1';              -- wide pulse
    wait for 5 ns;
    a <= '0';
    wait for 10 ns;
    a <= '1';              -- 2 ns pulse
    wait for 2 ns;
    a <= '0';
    wait for 10 ns;
    a <= '1';              -- 500 ps glitch
    wait for 500 ps;
    a <= '0';
    wait for 10 ns;
    a <= '1', '0' after 1500 ps, '1' after 2 ns, '0' after 6 ns;
    wait;
  end process;

  watch : process (yi, yt, yr)
  begin
    report time'image(now) & " inertial " & std_logic'image(yi) & " transport " & std_logic'image(yt)
      & " reject " & std_logic'image(yr);
  end process;

  count : process
    variable events : natural := 0;
  begin
    wait on yt for 100 ns;
    if yt'event then
      events := events + 1;
    else
      report "transport output changed " & integer'image(events) & " times, last value "
        & std_logic'image(yt'last_value) & ", stable for " & time'image(yt'last_event);
      wait;
    end if;
  end process;
end test;
