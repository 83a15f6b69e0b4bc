-- A test-bench utility package of signal procedures: a clock generator and a reset pulse called as
-- concurrent procedure calls, wait_clocks, a pulse counter with a timeout on an out parameter, and
-- a watchdog that ends a hung run with severity failure.
library ieee;
use ieee.std_logic_1164.all;

package tbutil_pkg is
  procedure clock_gen(signal clk : out std_logic; period : time; signal enable : in boolean;
                      duty_percent : natural := 50);
  procedure reset_pulse(signal rst : out std_logic; cycles : positive; signal clk : in std_logic;
                        active : std_logic := '1');
  procedure wait_clocks(signal clk : in std_logic; n : natural);
  procedure wait_high(signal s : in std_logic; timeout : time; variable timed_out : out boolean);
  procedure watchdog(limit : time; name : string := "watchdog");
end package;

package body tbutil_pkg is
  procedure clock_gen(signal clk : out std_logic; period : time; signal enable : in boolean;
                      duty_percent : natural := 50) is
    constant high : time := period * duty_percent / 100;
  begin
    clk <= '0';
    if not enable then
      wait until enable;
    end if;
    while enable loop
      clk <= '1';
      wait for high;
      clk <= '0';
      wait for period - high;
    end loop;
    wait;
  end procedure;

  procedure reset_pulse(signal rst : out std_logic; cycles : positive; signal clk : in std_logic;
                        active : std_logic := '1') is
  begin
    rst <= active;
    wait_clocks(clk, cycles);
    rst <= not active;
    wait;
  end procedure;

  procedure wait_clocks(signal clk : in std_logic; n : natural) is
  begin
    for i in 1 to n loop
      wait until rising_edge(clk);
    end loop;
  end procedure;

  procedure wait_high(signal s : in std_logic; timeout : time; variable timed_out : out boolean) is
  begin
    if s /= '1' then
      wait until s = '1' for timeout;
    end if;
    timed_out := s /= '1';
  end procedure;

  procedure watchdog(limit : time; name : string := "watchdog") is
  begin
    wait for limit;
    report name & " expired after " & time'image(limit) severity failure;
    wait;
  end procedure;
end package body;

library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
use work.tbutil_pkg.all;

entity tb is
end entity;

architecture test of tb is
  signal clk, fast_clk, rst_n : std_logic;
  signal enable : boolean := true;
  signal counter : unsigned(7 downto 0) := (others => '0');
  signal done_flag : std_logic := '0';
begin
  clock_gen(clk, 10 ns, enable);
  fast_clk_gen : clock_gen(fast_clk, 4 ns, enable, duty_percent => 25);
  reset_pulse(rst_n, 3, clk, active => '0');
  watchdog(400 ns, name => "bench watchdog");

  dut : process (clk)
  begin
    if rising_edge(clk) then
      if rst_n = '0' then
        counter <= (others => '0');
        done_flag <= '0';
      else
        counter <= counter + 1;
        done_flag <= '1' when counter = 20 else done_flag;
      end if;
    end if;
  end process;

  bench : process
    variable timed_out : boolean;
    variable fast_edges : natural := 0;
  begin
    wait until rst_n = '1';
    report "out of reset at " & time'image(now) & " counter " & integer'image(to_integer(counter));
    wait_clocks(clk, 5);
    report "five clocks later counter " & integer'image(to_integer(counter)) & " at " & time'image(now);
    wait_high(done_flag, 50 ns, timed_out);
    report "short wait timed out: " & boolean'image(timed_out) & " at " & time'image(now);
    wait_high(done_flag, 500 ns, timed_out);
    report "long wait timed out: " & boolean'image(timed_out) & " at " & time'image(now) & " counter " &
      integer'image(to_integer(counter));
    for i in 1 to 10 loop
      wait until rising_edge(fast_clk);
      fast_edges := fast_edges + 1;
    end loop;
    report "fast clock high for " & time'image(fast_clk'last_event) & " after " & integer'image(fast_edges) & " edges";
    enable <= false;
    wait_clocks(clk, 1);
    report "clocks stopped; waiting for the watchdog";
    wait;
  end process;
end architecture;
