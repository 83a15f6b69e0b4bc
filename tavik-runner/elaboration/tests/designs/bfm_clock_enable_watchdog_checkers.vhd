-- A clock generator procedure with an enable, called as a concurrent procedure, runs the clock only
-- while the bench wants it; checkers are concurrent procedure calls on a FIFO's flags, a clocked
-- assertion process checks the count, and a watchdog ends the run with std.env.stop(2) when the
-- bench stalls. The FIFO's status travels in global signals declared in a package.
library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;

package bench_pkg is
  signal fifo_count : natural := 0;
  signal checker_errors : natural := 0;
  procedure clock_gen(signal clk : out std_logic; signal enable : in boolean; constant period : time);
  procedure check_exclusive(signal a, b : in std_logic; constant what : string;
                            signal errors : inout natural);
  procedure check_stable_high(signal clk, flag : in std_logic; constant cycles : positive;
                              constant what : string);
end package;

package body bench_pkg is
  procedure clock_gen(signal clk : out std_logic; signal enable : in boolean; constant period : time) is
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
  end procedure;

  procedure check_exclusive(signal a, b : in std_logic; constant what : string;
                            signal errors : inout natural) is
  begin
    if a = '1' and b = '1' then
      report what & ": both flags set at " & time'image(now) severity error;
      errors <= errors + 1;
    end if;
  end procedure;

  procedure check_stable_high(signal clk, flag : in std_logic; constant cycles : positive;
                              constant what : string) is
    variable run : natural := 0;
  begin
    loop
      wait until rising_edge(clk);
      if flag = '1' then
        run := run + 1;
        if run = cycles then
          report what & " high for " & integer'image(cycles) & " cycles at " & time'image(now);
        end if;
      else
        run := 0;
      end if;
    end loop;
  end procedure;
end package body;

library ieee;
use ieee.std_logic_1164.all;
use work.bench_pkg.all;

entity fifo is
  generic (DEPTH : positive := 4);
  port (clk, push, pop : in std_logic; full, empty : out std_logic);
end entity;

architecture model of fifo is
begin
  process (clk)
    variable n : natural := 0;
  begin
    if rising_edge(clk) then
      if push = '1' and n < DEPTH then
        n := n + 1;
      end if;
      if pop = '1' and n > 0 then
        n := n - 1;
      end if;
      fifo_count <= n;
    end if;
  end process;
  full <= '1' when fifo_count = DEPTH else '0';
  empty <= '1' when fifo_count = 0 else '0';
end architecture;

library ieee;
use ieee.std_logic_1164.all;
use work.bench_pkg.all;

entity tb is
end entity;

architecture bench of tb is
  constant PERIOD : time := 10 ns;
  signal clk : std_logic;
  signal enable : boolean := false;
  signal push, pop, full, empty : std_logic := '0';
  signal heartbeat : natural := 0;
begin
  clock_gen(clk, enable, PERIOD);
  dut : entity work.fifo generic map (DEPTH => 3) port map (clk, push, pop, full, empty);

  check_exclusive(full, empty, "full/empty", checker_errors);
  full_run : check_stable_high(clk, full, 3, "full");

  clocked : process (clk)
  begin
    if rising_edge(clk) then
      assert fifo_count <= 3 report "count above depth" severity failure;
      assert not (push = '1' and full = '1' and pop = '0')
        report "push into a full FIFO at " & time'image(now) severity warning;
    end if;
  end process;

  stimulus : process
  begin
    wait for 25 ns;
    report "clock still idle: " & std_logic'image(clk) & " at " & time'image(now);
    enable <= true;
    push <= '1';
    for i in 1 to 5 loop
      wait until falling_edge(clk);
      heartbeat <= heartbeat + 1;
    end loop;
    push <= '0';
    enable <= false;
    wait for 3 * PERIOD;
    report "paused: count " & integer'image(fifo_count) & ", clk " & std_logic'image(clk);
    enable <= true;
    pop <= '1';
    for i in 1 to 4 loop
      wait until falling_edge(clk);
      heartbeat <= heartbeat + 1;
    end loop;
    report "drained: empty=" & std_logic'image(empty) & " errors=" & integer'image(checker_errors);
    pop <= '0';
    -- stall: no more heartbeats
    wait;
  end process;

  watchdog : process
    constant LIMIT : time := 60 ns;
  begin
    wait on heartbeat for LIMIT;
    if not heartbeat'event then
      report "watchdog: no progress for " & time'image(LIMIT) & " (last at "
        & time'image(heartbeat'last_event) & " ago)" severity error;
      std.env.stop(2);
    end if;
  end process;
end architecture;
