-- Concurrent and postponed concurrent assertions in an older bench,
-- assertions without a report (the default message) and without a
-- severity (error by default), a counter that adds a std_logic carry with
-- std_logic_unsigned, and wait until with a timeout.
library ieee;
use ieee.std_logic_1164.all;
use ieee.std_logic_unsigned.all;

entity tb is
end tb;

architecture test of tb is
  signal clk : std_logic := '0';
  signal cnt : std_logic_vector(3 downto 0) := "0000";
  signal inc : std_logic := '0';
  signal a, b : std_logic := '0';
  signal ready : std_logic := '0';
  signal done : boolean := false;
begin
  clk <= not clk after 5 ns when not done;

  process (clk)
  begin
    if clk'event and clk = '1' then
      cnt <= cnt + inc;
    end if;
  end process;

  check_range : assert cnt /= "1100" report "counter reached twelve" severity warning;
  postponed assert not (a = '1' and b = '1') report "a and b high together after settling";
  glitch : assert not (a = '1' and b = '1') severity note;
  ready <= '1' after 47 ns when cnt = "0010" else '0';

  stim : process
  begin
    inc <= '1';
    wait until cnt = "0011" for 100 ns;
    report "count three reached at " & time'image(now);
    wait until ready = '1' for 30 ns;
    report "ready is " & std_logic'image(ready) & " at " & time'image(now);
    wait until cnt = "1111" for 40 ns;
    report "timeout returned at " & time'image(now) & " with count " & integer'image(conv_integer(cnt));
    inc <= '0';
    a <= '1';
    b <= '1';
    wait for 0 ns;
    b <= '0';
    wait for 1 ns;
    a <= '1';
    b <= '1';
    wait for 1 ns;
    assert cnt = "0000";
    assert false;
    report "default severity of report is note";
    done <= true;
    wait;
  end process;
end test;
