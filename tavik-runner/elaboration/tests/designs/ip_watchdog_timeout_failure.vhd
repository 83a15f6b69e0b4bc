-- A windowed watchdog: kicks too early or too late raise a reset request;
-- the bench kicks correctly, then too early, then stops kicking, and its
-- supervisor ends the run with a failure when the second reset arrives.
library ieee;
use ieee.std_logic_1164.all;

entity watchdog is
  generic (
    CLK_PERIOD : time := 10 ns;
    WINDOW_OPEN : time := 200 ns;   -- kicks before this are early
    TIMEOUT : time := 500 ns);
  port (clk, rst, kick : in std_logic; bite : out std_logic; early : out std_logic);
end entity;

architecture rtl of watchdog is
  constant OPEN_TICKS : natural := WINDOW_OPEN / CLK_PERIOD;
  constant LIMIT : natural := TIMEOUT / CLK_PERIOD;
  signal count : natural range 0 to LIMIT := 0;
  signal kick_d : std_logic := '0';
begin
  process (clk)
  begin
    if rising_edge(clk) then
      kick_d <= kick;
      bite <= '0';
      early <= '0';
      if rst = '1' then
        count <= 0;
      elsif kick = '1' and kick_d = '0' then
        if count < OPEN_TICKS then
          early <= '1';
          bite <= '1';
        end if;
        count <= 0;
      elsif count = LIMIT then
        bite <= '1';
        count <= 0;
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
  signal clk, kick, bite, early : std_logic := '0';
  signal rst : std_logic := '1';
begin
  clk <= not clk after 5 ns;
  dog : entity work.watchdog port map (clk, rst, kick, bite, early);

  kicker : process
    procedure kick_after(t : time) is
    begin
      wait for t;
      kick <= '1';
      wait for 20 ns;
      kick <= '0';
    end procedure;
  begin
    wait for 20 ns;
    rst <= '0';
    kick_after(300 ns);
    kick_after(250 ns);
    kick_after(100 ns);   -- early
    wait;                 -- then silence
  end process;

  supervisor : process
    variable bites : natural := 0;
  begin
    wait until rising_edge(clk) and bite = '1';
    bites := bites + 1;
    report "watchdog bite " & integer'image(bites) & " at " & time'image(now) & ", early "
      & std_logic'image(early) severity warning;
    if bites = 2 then
      report "second reset request: giving up" severity failure;
    end if;
  end process;

  after_failure : process
  begin
    wait for 5 us;
    report "not reached" severity error;
    wait;
  end process;
end architecture;
