-- Random stimulus shaped with math_real: normal samples by the Box-Muller transform (log, sqrt, cos with
-- MATH_2_PI), an exponential inter-arrival time turned into a time with real-to-time multiplication, a
-- histogram printed to OUTPUT with bars of stars, and the mean and spread written with fixed digits.
library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
use ieee.math_real.all;
use std.textio.all;

entity tb is
  generic (SAMPLES : positive := 400; SEED : positive := 17);
end entity;

architecture sim of tb is
  signal sample : integer := 0;
  signal arrivals : natural := 0;
begin
  process
    variable s1 : positive := SEED;
    variable s2 : positive := SEED * 3 + 1;
    variable u1, u2, z, sum, sumsq, mean, sd : real := 0.0;
    type hist_t is array (-4 to 4) of natural;
    variable hist : hist_t := (others => 0);
    variable bin : integer;
    variable l : line;
    variable gap : time;
    variable total_gap : time := 0 ns;
  begin
    for i in 1 to SAMPLES loop
      uniform(s1, s2, u1);
      uniform(s1, s2, u2);
      if u1 < 1.0e-12 then
        u1 := 1.0e-12;
      end if;
      z := sqrt(-2.0 * log(u1)) * cos(MATH_2_PI * u2);
      sum := sum + z;
      sumsq := sumsq + z * z;
      bin := integer(round(z));
      if bin < hist'low then
        bin := hist'low;
      elsif bin > hist'high then
        bin := hist'high;
      end if;
      hist(bin) := hist(bin) + 1;
      sample <= integer(round(z * 100.0));
      -- exponential gap with a mean of 4 ns
      uniform(s1, s2, u1);
      gap := -4.0 * log(1.0 - u1) * 1 ns;
      total_gap := total_gap + gap;
      wait for gap;
      arrivals <= arrivals + 1;
    end loop;
    mean := sum / real(SAMPLES);
    sd := sqrt(sumsq / real(SAMPLES) - mean * mean);
    for b in hist'range loop
      write(l, b, right, 3);
      write(l, string'(" |"));
      write(l, string'((1 to hist(b) / 5 => '*')));
      write(l, ' ');
      write(l, hist(b));
      writeline(output, l);
    end loop;
    write(l, string'("mean "));
    write(l, mean, right, 8, 3);
    write(l, string'(" sd "));
    write(l, sd, left, 8, 3);
    write(l, string'("|"));
    writeline(output, l);
    report "mean " & to_string(mean, 2) & " sd " & to_string(sd, 2) & " last sample " & integer'image(sample)
      & " arrivals " & integer'image(arrivals + 1);
    assert abs mean < 0.2 report "mean too far from 0" severity error;
    assert sd > 0.8 and sd < 1.2 report "spread out of range" severity error;
    report "elapsed " & time'image(now) & " = total gap " & time'image(total_gap) & ", mean gap "
      & to_string(real(total_gap / 1 ps) / real(SAMPLES) / 1000.0, 3) & " ns";
    wait;
  end process;
end architecture;
