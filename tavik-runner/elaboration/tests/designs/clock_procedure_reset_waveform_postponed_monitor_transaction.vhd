-- Bench plumbing: a clock from a concurrent procedure call with a duty cycle, a reset from a waveform of
-- several elements, a postponed monitor that prints settled values once per time step, and a process
-- that waits on 'transaction to count assignments that do not change the value.
library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;

entity tb is
end entity tb;

architecture sim of tb is
  signal clk, rst : std_logic := '0';
  signal q : unsigned(2 downto 0) := "000";
  signal level : std_logic := '0';
  signal running : boolean := true;

  procedure clock_gen(signal c : out std_logic; period : time; high_pct : natural; signal run : in boolean) is
  begin
    while run loop
      c <= '1';
      wait for period * high_pct / 100;
      c <= '0';
      wait for period - period * high_pct / 100;
    end loop;
    wait;
  end procedure;
begin
  clock_gen(clk, 10 ns, 30, running);
  rst <= '1', '0' after 12 ns, '1' after 41 ns, '0' after 47 ns;

  counter : process (clk)
  begin
    if rising_edge(clk) then
      if rst = '1' then
        q <= (others => '0');
      else
        q <= q + 1;
      end if;
    end if;
  end process;

  postponed process (q, rst)
  begin
    report "settled q=" & to_string(q) & " rst=" & to_string(rst) & " clk=" & to_string(clk);
  end process;

  driver : process
  begin
    for i in 0 to 5 loop
      level <= '1' when i >= 3 else '0';
      wait for 7 ns;
    end loop;
    wait for 40 ns;
    running <= false;
    wait;
  end process;

  counting : process
    variable transactions, events : natural := 0;
  begin
    wait on level'transaction;
    transactions := transactions + 1;
    if level'event then
      events := events + 1;
    end if;
    report "level transaction " & integer'image(transactions) & " events " & integer'image(events)
      & " at " & time'image(now);
  end process;
end architecture sim;
