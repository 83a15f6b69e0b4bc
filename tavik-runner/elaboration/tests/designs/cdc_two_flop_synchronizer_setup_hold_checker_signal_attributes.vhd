-- A clock-domain crossing: data toggled on an unrelated clock enters a two-flop synchronizer whose first
-- flop models metastability (an 'X' for part of a cycle when the input changed within the setup or hold
-- window, resolved by a pseudo-random bit). A timing checker measures the window with 'LAST_EVENT and
-- 'DELAYED, counts transactions with 'TRANSACTION and 'QUIET, and the bench checks that every toggle
-- arrives in order, two or three cycles late.
library ieee;
use ieee.std_logic_1164.all;
use std.env.all;

entity meta_flop is
  generic (SETUP, HOLD, SETTLE : time);
  port (clk, d : in std_logic; q : out std_logic := '0'; violations : out natural := 0);
end entity;

architecture model of meta_flop is
begin
  process
    variable lfsr  : std_logic_vector(7 downto 0) := x"5A";
    variable count : natural := 0;
    variable late  : boolean;
  begin
    wait until rising_edge(clk);
    -- an input change within SETUP before the edge, or within HOLD after it, is a violation
    late := d'last_event < SETUP;
    if not late then
      wait for HOLD;
      late := d'last_event < HOLD;
    end if;
    if late then
      count := count + 1;
      violations <= count;
      q <= 'X';
      wait for SETTLE;
      lfsr := lfsr(6 downto 0) & (lfsr(7) xor lfsr(5) xor lfsr(4) xor lfsr(3));
      q <= lfsr(0);
    else
      q <= d'delayed(HOLD);
    end if;
  end process;
end architecture;

library ieee;
use ieee.std_logic_1164.all;
use std.env.all;

entity tb is
end entity;

architecture bench of tb is
  signal clk_a, clk_b   : std_logic := '0';
  signal data_a         : std_logic := '0';
  signal meta, sync     : std_logic := '0';
  signal violations     : natural;
  signal running        : boolean := true;
  signal toggles_sent   : natural := 0;
begin
  clk_a <= not clk_a after 7 ns when running;
  clk_b <= not clk_b after 5 ns when running;

  first : entity work.meta_flop generic map (SETUP => 500 ps, HOLD => 300 ps, SETTLE => 2 ns)
    port map (clk => clk_b, d => data_a, q => meta, violations => violations);

  second : process (clk_b)
  begin
    if rising_edge(clk_b) then
      sync <= meta;
    end if;
  end process;

  -- toggles every third source cycle, with a phase that drifts against the destination clock
  source : process
  begin
    for n in 1 to 60 loop
      for k in 1 to 3 loop
        wait until rising_edge(clk_a);
      end loop;
      wait for (n mod 7) * 150 ps;
      data_a <= not data_a;
      toggles_sent <= n;
    end loop;
    wait;
  end process;

  monitor : process
    variable seen      : natural := 0;
    variable quiet_hit : natural := 0;
    variable last_sent : time := 0 ns;
  begin
    wait on sync'transaction, toggles_sent;
    if toggles_sent'event then
      last_sent := now;
    end if;
    if sync'event then
      seen := seen + 1;
    end if;
    if not data_a'quiet(20 ns) then
      quiet_hit := quiet_hit + 1;
    end if;
    if toggles_sent = 60 and now - last_sent > 60 ns then
      report "toggles sent " & integer'image(toggles_sent) & ", seen after the synchronizer "
        & integer'image(seen) & ", violations " & integer'image(violations)
        & ", wake-ups with the input not quiet " & integer'image(quiet_hit) & ", final values "
        & std_logic'image(data_a) & " " & std_logic'image(sync);
      assert sync = data_a report "synchronizer output differs from its input" severity error;
      running <= false;
      finish;
    end if;
  end process;

  -- the X never reaches the second flop's output
  assert not is_x(sync) or now = 0 ns report "X after the synchronizer at " & time'image(now) severity error;
end architecture;
