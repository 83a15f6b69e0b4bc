library ieee;
use ieee.std_logic_1164.all;
use work.scoreboard_pkg.all;

-- Measures each full period of a PWM output, rising edge to rising edge, and hands it to the scoreboard.
entity pwm_monitor is
  generic (CH : natural);
  port (
    pwm     : in  std_logic;
    periods : out natural := 0
  );
end entity;

architecture behav of pwm_monitor is
begin
  process
    variable rise_t, fall_t : time;
    variable n : natural := 0;
  begin
    wait until rising_edge(pwm);
    rise_t := now;
    loop
      wait until falling_edge(pwm);
      fall_t := now;
      wait until rising_edge(pwm);
      sb.observe(CH, (period => now - rise_t, high => fall_t - rise_t), now);
      rise_t := now;
      n := n + 1;
      periods <= n;
    end loop;
  end process;
end architecture;
