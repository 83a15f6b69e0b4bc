library ieee;
use ieee.std_logic_1164.all;

package timer_types is
  subtype prescale_t is integer range 1 to 16;
  subtype count_t is natural range 0 to 999;
  subtype percent_t is integer range 0 to 100;
  type mode_t is (ONE_SHOT, PERIODIC);
end package;

library ieee;
use ieee.std_logic_1164.all;
use work.timer_types.all;

-- A timer whose ports are integer subtypes: prescaler, reload value, current count.
entity timer is
  generic (MAX : count_t := 999);
  port (
    clk, rst : in  std_logic;
    prescale : in  prescale_t;
    reload   : in  count_t;
    mode     : in  mode_t;
    start    : in  boolean;
    count    : out count_t;
    expired  : out boolean;
    progress : out percent_t);
end entity;

architecture rtl of timer is
  signal pre : natural range 0 to prescale_t'high - 1 := 0;
  signal cnt : count_t := 0;
  signal running : boolean := false;
begin
  count <= cnt;
  progress <= 0 when reload = 0 else (reload - cnt) * 100 / reload;

  process (clk)
  begin
    if rising_edge(clk) then
      expired <= false;
      if rst = '1' then
        cnt <= 0; pre <= 0; running <= false;
      elsif start then
        cnt <= minimum(reload, MAX);
        pre <= 0;
        running <= true;
      elsif running then
        if pre = prescale - 1 then
          pre <= 0;
          if cnt = 0 then
            expired <= true;
            if mode = PERIODIC then
              cnt <= reload;
            else
              running <= false;
            end if;
          else
            cnt <= cnt - 1;
          end if;
        else
          pre <= pre + 1;
        end if;
      end if;
    end if;
  end process;
end architecture;

library ieee;
use ieee.std_logic_1164.all;
use work.timer_types.all;

entity tb is
end entity;

architecture sim of tb is
  signal clk : std_logic := '0';
  signal rst : std_logic := '1';
  signal prescale : prescale_t := 1;
  signal reload : count_t := 0;
  signal mode : mode_t := ONE_SHOT;
  signal start, expired : boolean := false;
  signal count : count_t;
  signal progress : percent_t;
  signal small_count : count_t;
  signal small_expired : boolean;
  signal running : boolean := true;
begin
  clk <= not clk after 5 ns when running;

  dut : entity work.timer port map (clk, rst, prescale, reload, mode, start, count, expired, progress);
  -- a clamped reload and constant actuals
  small : entity work.timer generic map (MAX => 50)
    port map (clk => clk, rst => rst, prescale => 2, reload => 40, mode => PERIODIC, start => start,
              count => small_count, expired => small_expired, progress => open);

  process
    variable t0 : time;
    variable expiries : natural := 0;
  begin
    wait until rising_edge(clk);
    rst <= '0';
    prescale <= 3;
    reload <= 10;
    start <= true;
    wait until rising_edge(clk);
    start <= false;
    t0 := now;
    wait until rising_edge(clk) and progress >= 50;
    report "half way at count " & integer'image(count) & ", progress " & integer'image(progress) & "%";
    wait until rising_edge(clk) and expired;
    report "one-shot expired after " & time'image(now - t0) & ", count " & integer'image(count);
    mode <= PERIODIC;
    prescale <= prescale_t'low;
    reload <= 4;
    start <= true;
    wait until rising_edge(clk);
    start <= false;
    t0 := now;
    for i in 1 to 3 loop
      wait until rising_edge(clk) and expired;
      expiries := expiries + 1;
    end loop;
    report integer'image(expiries) & " periodic expiries in " & time'image(now - t0)
      & "; small timer at " & integer'image(small_count);
    report "subtype bounds: " & integer'image(prescale_t'low) & " to " & integer'image(prescale_t'high)
      & ", count_t'high = " & integer'image(count_t'high) & ", mode_t'right = " & mode_t'image(mode_t'right);
    -- out of range on a port: prescale 0 is outside 1 to 16
    prescale <= prescale_t'high;
    wait for 1 ns;
    prescale <= prescale - 16;
    report "not reached";
    wait;
  end process;
end architecture;
