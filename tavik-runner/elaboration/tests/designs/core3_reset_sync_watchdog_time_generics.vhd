-- Reset and timing infrastructure: an asynchronous-assert, synchronous-
-- release reset synchroniser per clock domain, a two-flop synchroniser for
-- a level, and a watchdog whose timeout and kick window are generics in
-- time units, turned into cycle counts by dividing by the clock period.
library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;

entity reset_sync is
  generic (STAGES : positive := 2);
  port (clk, arst_n : in std_logic; rst_n : out std_logic);
end entity;

architecture rtl of reset_sync is
  signal chain : std_logic_vector(STAGES - 1 downto 0) := (others => '0');
begin
  process (clk, arst_n)
  begin
    if arst_n = '0' then
      chain <= (others => '0');
    elsif rising_edge(clk) then
      chain <= chain(STAGES - 2 downto 0) & '1';
    end if;
  end process;
  rst_n <= chain(STAGES - 1);
end architecture;

library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;

entity watchdog is
  generic (
    CLK_PERIOD : time := 10 ns;
    TIMEOUT    : time := 1 us;
    WINDOW     : time := 200 ns);   -- kicks earlier than this after the last one are faults
  port (
    clk, rst_n, kick : in std_logic;
    bite : out std_logic;
    early : out std_logic);
end entity;

architecture rtl of watchdog is
  constant TIMEOUT_CYCLES : positive := TIMEOUT / CLK_PERIOD;
  constant WINDOW_CYCLES : natural := WINDOW / CLK_PERIOD;
  signal count : natural range 0 to TIMEOUT_CYCLES := 0;
begin
  assert TIMEOUT > WINDOW report "window must close before the timeout" severity failure;
  assert false report "watchdog: " & integer'image(TIMEOUT_CYCLES) & " cycles, window "
    & integer'image(WINDOW_CYCLES) & " (" & time'image(TIMEOUT) & ")" severity note;

  process (clk, rst_n)
  begin
    if rst_n = '0' then
      count <= 0;
      bite <= '0';
      early <= '0';
    elsif rising_edge(clk) then
      early <= '0';
      if kick = '1' then
        if count < WINDOW_CYCLES then
          early <= '1';
        end if;
        count <= 0;
      elsif count = TIMEOUT_CYCLES - 1 then
        bite <= '1';
      else
        count <= count + 1;
      end if;
    end if;
  end process;
end architecture;

library ieee;
use ieee.std_logic_1164.all;

entity tb is
end entity;

architecture bench of tb is
  constant FAST_PERIOD : time := 10 ns;
  constant SLOW_PERIOD : time := 25 ns;
  signal fast, slow : std_logic := '0';
  signal arst_n : std_logic := '0';
  signal frst_n, srst_n : std_logic;
  signal kick : std_logic := '0';
  signal bite, early : std_logic;
  signal bite2, early2 : std_logic;
  signal level_in, lvl_s1, lvl_s2 : std_logic := '0';
  signal done : boolean := false;
begin
  fast <= not fast after FAST_PERIOD / 2 when not done;
  slow <= not slow after SLOW_PERIOD / 2 when not done;

  fs : entity work.reset_sync port map (clk => fast, arst_n => arst_n, rst_n => frst_n);
  ss : entity work.reset_sync generic map (STAGES => 3) port map (clk => slow, arst_n => arst_n, rst_n => srst_n);

  wd : entity work.watchdog port map (clk => fast, rst_n => frst_n, kick => kick, bite => bite, early => early);
  wd2 : entity work.watchdog
    generic map (CLK_PERIOD => SLOW_PERIOD, TIMEOUT => 0.5 us, WINDOW => 100 ns)
    port map (clk => slow, rst_n => srst_n, kick => '0', bite => bite2, early => early2);

  -- level crossing into the slow domain
  process (slow)
  begin
    if rising_edge(slow) then
      lvl_s1 <= level_in;
      lvl_s2 <= lvl_s1;
    end if;
  end process;

  process
    variable t0 : time;
  begin
    wait for 33 ns;
    arst_n <= '1';
    wait until frst_n = '1';
    report "fast domain out of reset at " & time'image(now);
    wait until srst_n = '1';
    report "slow domain out of reset at " & time'image(now);
    -- kick in the window three times, then once too early
    for i in 1 to 3 loop
      wait for 400 ns;
      wait until falling_edge(fast);
      kick <= '1';
      wait until falling_edge(fast);
      kick <= '0';
      assert early = '0' and bite = '0' severity error;
    end loop;
    wait for 50 ns;
    wait until falling_edge(fast);
    kick <= '1';
    wait until falling_edge(fast);
    kick <= '0';
    report "early kick flagged: " & std_logic'image(early);
    level_in <= '1';
    t0 := now;
    wait until lvl_s2 = '1';
    report "level crossed in " & time'image(now - t0);
    wait until bite = '1';
    report "fast watchdog bit at " & time'image(now) & "; slow one " & std_logic'image(bite2);
    -- an asynchronous reset takes effect at once, without a clock
    wait for 3 ns;
    arst_n <= '0';
    wait for 1 ns;
    assert frst_n = '0' and srst_n = '0' and bite = '0' report "async reset" severity error;
    done <= true;
    wait;
  end process;
end architecture;
