-- A self-checking test bench of the FIFO: stimulus from a clock process, results written with TEXTIO,
-- a scoreboard from a protected type, external names into the design and std.env at the end.
library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
use std.textio.all;
use std.env.all;
use work.verification_pkg.all;

entity tb_fifo is
  generic (SEED : positive := 7; VERBOSE : boolean := false);
end entity tb_fifo;

architecture sim of tb_fifo is
  constant CLOCK_PERIOD : time := 10 ns;
  constant WIDTH : positive := 8;

  signal clk : std_logic := '0';
  signal reset : std_logic := '1';
  signal push, pop : std_logic := '0';
  signal push_data, pop_data : std_logic_vector(WIDTH - 1 downto 0);
  signal full, empty : std_logic;
  signal level : natural range 0 to 4;
  signal done : boolean := false;

  shared variable scoreboard : scoreboard_t;
  shared variable random : random_t;

  alias fifo_count is <<signal .tb_fifo.dut.count : natural>>;

  procedure log(message : string) is
    variable l : line;
  begin
    if VERBOSE then
      write(l, now, right, 12);
      write(l, string'(": "));
      write(l, message);
      writeline(output, l);
    end if;
  end procedure log;
begin
  clk <= not clk after CLOCK_PERIOD / 2 when not done else '0';

  dut : entity work.fifo
    generic map (WIDTH => WIDTH, DEPTH => 4)
    port map (
      clk => clk, reset => reset, push => push, push_data => push_data, pop => pop, pop_data => pop_data,
      full => full, empty => empty, level => level
    );

  stimulus : process is
    variable word : std_logic_vector(WIDTH - 1 downto 0);
    variable ok : boolean;
    variable report_line : line;
    file results : text open write_mode is "fifo_results.txt";
  begin
    random.seed(SEED, 3);
    wait for 2 * CLOCK_PERIOD;
    reset <= '0';
    wait until rising_edge(clk);

    for round in 1 to 20 loop
      word := std_logic_vector(to_unsigned(random.next_integer(0, 255), WIDTH));
      if full = '0' then
        push <= '1';
        push_data <= word;
        scoreboard.expect(word);
      end if;
      wait until rising_edge(clk);
      push <= '0';
      if empty = '0' and (round mod 3 = 0) then
        pop <= '1';
        wait until rising_edge(clk);
        pop <= '0';
        wait until rising_edge(clk);
        scoreboard.check(pop_data, ok);
        write(report_line, string'("round "));
        write(report_line, round);
        write(report_line, string'(" popped "));
        hwrite(report_line, pop_data);
        write(report_line, ok);
        writeline(results, report_line);
      end if;
      log("level is " & integer'image(level) & ", count " & to_string(fifo_count));
    end loop;

    assert scoreboard.errors = 0
      report "scoreboard mismatches: " & integer'image(scoreboard.errors)
      severity error;
    file_close(results);
    done <= true;
    report "done after " & time'image(now);
    finish;
  end process stimulus;

  watchdog : process is
  begin
    wait for 100 us;
    report "timeout" severity failure;
    stop(1);
  end process watchdog;

  monitor : postponed process (full, empty) is
  begin
    assert not (full = '1' and empty = '1') report "full and empty at once" severity error;
  end process monitor;
end architecture sim;
