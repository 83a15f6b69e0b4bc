-- Clock and reset generation for test benches: procedures called as
-- concurrent statements, jittered clocks from math_real, concurrent and
-- postponed assertions, and a watchdog built from a concurrent procedure call.
library ieee;
use ieee.std_logic_1164.all;
use ieee.math_real.all;

package clock_reset_pkg is
  procedure clock_gen (
    signal   clk        : out std_logic;
    constant period     : in  time;
    constant duty       : in  real := 0.5;
    constant start_high : in  boolean := false);

  procedure clock_gen_enabled (
    signal   clk    : out std_logic;
    signal   enable : in  boolean;
    constant period : in  time);

  procedure jitter_clock (
    signal   clk       : out std_logic;
    constant period    : in  time;
    constant jitter    : in  time;
    constant seed      : in  positive := 1);

  procedure reset_gen (
    signal   rst          : out std_logic;
    signal   clk          : in  std_logic;
    constant cycles       : in  positive := 4;
    constant active_level : in  std_logic := '1');

  procedure watchdog (
    signal   done    : in boolean;
    constant timeout : in time;
    constant name    : in string := "watchdog");

  function period_of (freq_hz : real) return time;
end package clock_reset_pkg;

package body clock_reset_pkg is
  procedure clock_gen (
    signal   clk        : out std_logic;
    constant period     : in  time;
    constant duty       : in  real := 0.5;
    constant start_high : in  boolean := false) is
    constant high_time : time := period * duty;
    constant low_time  : time := period - high_time;
  begin
    assert duty > 0.0 and duty < 1.0
      report "clock_gen: duty cycle " & real'image(duty) & " out of range" severity failure;
    if start_high then
      clk <= '1';
      wait for high_time;
    end if;
    loop
      clk <= '0';
      wait for low_time;
      clk <= '1';
      wait for high_time;
    end loop;
  end procedure clock_gen;

  procedure clock_gen_enabled (
    signal   clk    : out std_logic;
    signal   enable : in  boolean;
    constant period : in  time) is
  begin
    clk <= '0';
    loop
      if not enable then
        wait until enable;
      end if;
      wait for period / 2;
      clk <= '1';
      wait for period / 2;
      clk <= '0';
    end loop;
  end procedure clock_gen_enabled;

  procedure jitter_clock (
    signal   clk       : out std_logic;
    constant period    : in  time;
    constant jitter    : in  time;
    constant seed      : in  positive := 1) is
    variable s1 : positive := seed;
    variable s2 : positive := 7 * seed + 3;
    variable r  : real;
    variable half : time;
  begin
    loop
      uniform(s1, s2, r);
      half := period / 2 + (r - 0.5) * jitter;
      clk <= '1';
      wait for half;
      clk <= '0';
      wait for period - half;
    end loop;
  end procedure jitter_clock;

  procedure reset_gen (
    signal   rst          : out std_logic;
    signal   clk          : in  std_logic;
    constant cycles       : in  positive := 4;
    constant active_level : in  std_logic := '1') is
  begin
    rst <= active_level;
    for i in 1 to cycles loop
      wait until rising_edge(clk);
    end loop;
    rst <= not active_level;
    wait;
  end procedure reset_gen;

  procedure watchdog (
    signal   done    : in boolean;
    constant timeout : in time;
    constant name    : in string := "watchdog") is
  begin
    wait until done for timeout;
    assert done report name & ": timeout after " & time'image(timeout) severity failure;
    wait;
  end procedure watchdog;

  function period_of (freq_hz : real) return time is
  begin
    return (1.0 / freq_hz) * 1 sec;
  end function period_of;
end package body clock_reset_pkg;

library ieee;
use ieee.std_logic_1164.all;
use work.clock_reset_pkg.all;

entity tb_clock_reset is
  generic (SYS_FREQ : real := 100.0e6);
end entity tb_clock_reset;

architecture sim of tb_clock_reset is
  constant SYS_PERIOD : time := period_of(SYS_FREQ);
  signal sys_clk, fast_clk, noisy_clk, gated_clk : std_logic;
  signal rst, rst_n : std_logic;
  signal gate : boolean := false;
  signal done : boolean := false;
  signal counter : natural := 0;
begin
  clock_gen(sys_clk, SYS_PERIOD);
  clock_gen(clk => fast_clk, period => SYS_PERIOD / 4, duty => 0.25, start_high => true);
  jitter_clock(noisy_clk, 10 ns, 500 ps, seed => 42);
  clock_gen_enabled(gated_clk, gate, 20 ns);
  reset_gen(rst, sys_clk, cycles => 8);
  reset_gen(rst_n, sys_clk, 8, '0');
  wd : watchdog(done, 50 us, name => "tb_clock_reset");

  rst_check : assert rst /= rst_n or rst = 'U'
    report "reset polarities agree" severity error;
  postponed assert not (done and counter = 0) report "no clock edges seen" severity error;

  count : process (sys_clk)
  begin
    if rising_edge(sys_clk) and rst = '0' then
      counter <= counter + 1;
    end if;
  end process count;

  control : process
  begin
    wait until rst = '0';
    gate <= true;
    wait for 200 ns;
    gate <= false;
    wait for 100 ns;
    done <= true;
    report "counted " & integer'image(counter) & " cycles of " & time'image(SYS_PERIOD);
    std.env.stop;
    wait;
  end process control;
end architecture sim;
