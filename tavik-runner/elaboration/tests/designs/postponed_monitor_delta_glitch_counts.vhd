-- Monitors that must not see delta-cycle glitches: a combinational decoder glitches through delta cycles
-- while its inputs settle; an ordinary process counts every event, a postponed process samples the
-- settled value once per time step, a postponed concurrent assertion checks one-hotness only on the
-- settled value, and 'transaction and 'quiet tell assignments of an unchanged value from events.
library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;

entity tb is
end entity;

architecture sim of tb is
  signal sel : unsigned(1 downto 0) := "00";
  signal sel_delayed : unsigned(1 downto 0) := "00";
  signal decoded : std_logic_vector(3 downto 0);
  signal staged : std_logic_vector(3 downto 0);
  signal same : std_logic := '0';
  signal events, transactions : natural := 0;
  signal done : boolean := false;
begin
  -- two stages of delta delay make the decoder pass through a wrong value
  sel_delayed <= sel;
  staged(0) <= '1' when sel = 0 else '0';
  staged(1) <= '1' when sel_delayed = 1 else '0';
  staged(2) <= '1' when sel = 2 else '0';
  staged(3) <= '1' when sel_delayed = 3 else '0';
  decoded <= staged;

  postponed assert now = 0 ns or done or decoded = "0001" or decoded = "0010" or decoded = "0100" or decoded = "1000"
    report "settled value " & to_string(decoded) & " is not one-hot" severity error;

  count_events : process (decoded)
  begin
    events <= events + 1;
  end process;

  -- a postponed process may not assign signals with zero delay: it counts in a variable
  sample : postponed process (decoded, done)
    variable settled : natural := 0;
    variable last : std_logic_vector(3 downto 0) := "UUUU";
  begin
    if done then
      report "settled samples " & integer'image(settled);
    elsif decoded /= last then
      last := decoded;
      settled := settled + 1;
      report "settled " & to_string(decoded) & " at " & time'image(now);
    end if;
  end process;

  count_transactions : process (same'transaction)
  begin
    transactions <= transactions + 1;
  end process;

  stim : process
  begin
    for v in 1 to 3 loop
      wait for 10 ns;
      sel <= to_unsigned(v, 2);
      same <= '0';
    end loop;
    wait for 10 ns;
    sel <= "00";
    wait for 0 ns;
    sel <= "10";
    wait for 1 ns;
    report "quiet " & boolean'image(same'quiet) & ", quiet for 5 ns " & boolean'image(same'quiet(5 ns))
      & ", last active " & time'image(same'last_active) & ", events " & std_logic'image(same) & " "
      & time'image(same'last_event);
    wait for 10 ns;
    report "events " & integer'image(events) & ", transactions " & integer'image(transactions);
    done <= true;
    wait;
  end process;
end architecture;
