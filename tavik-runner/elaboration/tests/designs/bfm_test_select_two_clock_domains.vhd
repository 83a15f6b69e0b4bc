-- The bench's generics pick a test and its length from the command line. Two clock domains run at
-- different periods; a reset sequencer procedure holds each domain's reset for a number of its own clock
-- cycles, a toggle synchronizer carries events from the fast domain to the slow one, and the checker
-- compares the event counts on both sides once the chosen test has run.
library ieee;
use ieee.std_logic_1164.all;

package domain_pkg is
  procedure wait_cycles(signal clk : in std_logic; constant n : natural);
  procedure reset_sequence(signal clk : in std_logic; signal rst : out std_logic; constant cycles : positive;
                           constant name : string);
end package;

package body domain_pkg is
  procedure wait_cycles(signal clk : in std_logic; constant n : natural) is
  begin
    for k in 1 to n loop
      wait until rising_edge(clk);
    end loop;
  end procedure;

  procedure reset_sequence(signal clk : in std_logic; signal rst : out std_logic; constant cycles : positive;
                           constant name : string) is
  begin
    rst <= '1';
    wait_cycles(clk, cycles);
    wait until falling_edge(clk);
    rst <= '0';
    report name & " out of reset at " & time'image(now);
  end procedure;
end package body;

library ieee;
use ieee.std_logic_1164.all;

entity toggle_sync is
  port (clk_a, rst_a, pulse_a : in std_logic; clk_b, rst_b : in std_logic; pulse_b : out std_logic);
end entity;

architecture rtl of toggle_sync is
  signal toggle_a : std_logic := '0';
  signal sync_b : std_logic_vector(2 downto 0) := "000";
begin
  process (clk_a)
  begin
    if rising_edge(clk_a) then
      if rst_a = '1' then
        toggle_a <= '0';
      elsif pulse_a = '1' then
        toggle_a <= not toggle_a;
      end if;
    end if;
  end process;
  process (clk_b)
  begin
    if rising_edge(clk_b) then
      if rst_b = '1' then
        sync_b <= "000";
      else
        sync_b <= sync_b(1 downto 0) & toggle_a;
      end if;
    end if;
  end process;
  pulse_b <= sync_b(2) xor sync_b(1);
end architecture;

library ieee;
use ieee.std_logic_1164.all;
use work.domain_pkg.all;

entity tb is
  generic (TEST_NAME : string := "single"; EVENTS : positive := 3; GAP : natural := 6);
end entity;

architecture bench of tb is
  signal clk_a, clk_b : std_logic := '0';
  signal rst_a, rst_b : std_logic := '1';
  signal pulse_a, pulse_b : std_logic := '0';
  signal running : boolean := true;
  signal sent, seen : natural := 0;
begin
  clk_a <= not clk_a after 2 ns when running;
  clk_b <= not clk_b after 7 ns when running;

  dut : entity work.toggle_sync port map (clk_a, rst_a, pulse_a, clk_b, rst_b, pulse_b);

  -- as concurrent calls these would start over after each return
  resets : process
  begin
    reset_sequence(clk_a, rst_a, 3, "fast domain");
    wait;
  end process;
  reset_b : process
  begin
    reset_sequence(clk_b, rst_b, 2, "slow domain");
    wait;
  end process;

  count_b : process (clk_b)
  begin
    if rising_edge(clk_b) and pulse_b = '1' then
      seen <= seen + 1;
    end if;
  end process;

  test : process
    procedure send_event is
    begin
      wait until falling_edge(clk_a);
      pulse_a <= '1';
      wait until falling_edge(clk_a);
      pulse_a <= '0';
      sent <= sent + 1;
    end procedure;
  begin
    wait until rst_a = '0' and rst_b = '0';
    report "test " & TEST_NAME & " with " & integer'image(EVENTS) & " events, gap " & integer'image(GAP);
    if TEST_NAME = "single" then
      send_event;
    elsif TEST_NAME = "spaced" then
      for k in 1 to EVENTS loop
        send_event;
        wait_cycles(clk_a, GAP);
      end loop;
    elsif TEST_NAME = "burst" then
      for k in 1 to EVENTS loop
        send_event;
      end loop;
    else
      report "unknown test " & TEST_NAME severity failure;
    end if;
    wait_cycles(clk_b, 4);
    if seen = sent then
      report "pass: " & integer'image(seen) & " events crossed";
    else
      report "fail: sent " & integer'image(sent) & ", seen " & integer'image(seen) severity error;
    end if;
    running <= false;
    wait;
  end process;
end architecture;
