-- Protocol checker entities bound to a handshake: one checks with 'stable and 'delayed that data holds
-- while valid waits for ready, one measures latency with 'last_event and counts 'transaction toggles,
-- and both take their actuals through conversions in the port map (to_integer of an unsigned, a
-- std_ulogic compared into a boolean).
library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;

entity hold_checker is
  generic (name : string; settle : time);
  port (clk : in std_ulogic; valid, ready : in std_ulogic; data : in integer; violations : out natural);
end entity;

architecture chk of hold_checker is
begin
  process
    variable n : natural := 0;
  begin
    violations <= 0;
    loop
      wait until rising_edge(clk);
      -- While a beat waits, its data must not change between edges.
      if valid = '1' and ready = '0' and valid'delayed(settle) = '1' and valid'stable(10 ns - settle) and
         not data'stable(10 ns - settle) then
        n := n + 1;
        report name & ": data changed while waiting, now " & integer'image(data) severity warning;
        violations <= n;
      end if;
    end loop;
  end process;
end architecture;

library ieee;
use ieee.std_logic_1164.all;

entity latency_checker is
  generic (limit : time);
  port (request, grant : in boolean; worst : out time; requests : out natural);
end entity;

architecture chk of latency_checker is
begin
  process
    variable w : time := 0 ns;
    variable n : natural := 0;
  begin
    worst <= 0 ns;
    requests <= 0;
    loop
      wait until request;
      n := n + 1;
      requests <= n;
      wait until grant for limit;
      if not grant then
        report "grant missing after " & time'image(limit) severity error;
      elsif request'last_event > w then
        w := request'last_event;
        worst <= w;
      end if;
    end loop;
  end process;
end architecture;

library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;

entity tb is
end entity;

architecture bench of tb is
  function is_high(s : std_ulogic) return boolean is
  begin
    return s = '1';
  end function;

  signal clk, valid, ready : std_ulogic := '0';
  signal data : unsigned(7 downto 0) := x"00";
  signal violations, requests : natural;
  signal worst : time;
  signal running : boolean := true;
  signal toggles : natural := 0;
begin
  clk <= not clk after 5 ns when running;

  hold : entity work.hold_checker
    generic map (name => "hold", settle => 1 ns)
    port map (clk => clk, valid => valid, ready => ready, data => to_integer(data), violations => violations);

  latency : entity work.latency_checker
    generic map (limit => 45 ns)
    port map (request => is_high(valid), grant => is_high(ready), worst => worst, requests => requests);

  count_transactions : process (valid'transaction)
  begin
    toggles <= toggles + 1;
  end process;

  -- Source: beats with a changing number of wait cycles; beat 3 breaks the rule by changing its data.
  source : process
  begin
    for beat in 1 to 5 loop
      wait until falling_edge(clk);
      valid <= '1';
      data <= to_unsigned(beat * 11, 8);
      for w in 1 to beat loop
        wait until falling_edge(clk);
        if beat = 3 and w = 2 then
          data <= x"FF";
        end if;
      end loop;
      valid <= '0';
    end loop;
    wait until falling_edge(clk);
    -- A request that is never granted.
    valid <= '1';
    wait for 60 ns;
    valid <= '0';
    wait for 20 ns;
    report "violations " & integer'image(violations) & ", requests " & integer'image(requests) &
      ", worst latency " & time'image(worst) & ", valid transactions " & integer'image(toggles);
    running <= false;
    wait;
  end process;

  -- Sink: ready comes after a delay that grows with each beat.
  sink : process
    variable beats : natural := 0;
  begin
    loop
      wait until valid = '1' for 200 ns;
      exit when valid /= '1';
      beats := beats + 1;
      exit when beats > 5;
      for w in 2 to beats loop
        wait until falling_edge(clk);
      end loop;
      wait until rising_edge(clk);
      ready <= '1';
      wait until valid = '0';
      ready <= '0';
    end loop;
    wait;
  end process;
end architecture;
