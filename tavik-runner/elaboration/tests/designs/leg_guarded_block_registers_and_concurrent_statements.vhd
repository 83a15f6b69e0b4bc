library ieee;
use ieee.std_logic_1164.all;
use ieee.std_logic_unsigned.all;

entity tb is
end entity;

architecture rtl of tb is
  signal clk : std_logic := '0';
  signal d, q, q2 : std_logic_vector(3 downto 0) := "0000";
  signal a, b : std_logic := '0';
  signal n_events : integer := 0;

  procedure pulse_count(signal s : in std_logic; signal n : inout integer) is
  begin
    if s'event and s = '1' then
      n <= n + 1;
    end if;
  end procedure;
begin
  reg : block (clk'event and clk = '1')
  begin
    q <= guarded d;
    q2 <= guarded q + 1;
  end block;

  assert not (a = '1' and b = '1') report "a and b both high" severity warning;

  count_a : pulse_count(a, n_events);

  watcher : postponed process (q, q2)
  begin
    report "q " & to_string(q) & " q2 " & to_string(q2);
  end process;

  stim : process
  begin
    for i in 1 to 4 loop
      d <= d + 3;
      wait for 2 ns;
      clk <= '1';
      wait for 5 ns;
      clk <= '0';
      wait for 3 ns;
    end loop;
    a <= '1';
    wait for 1 ns;
    b <= '1';
    wait for 1 ns;
    a <= '0';
    wait for 1 ns;
    a <= '1';
    wait for 1 ns;
    report "rising edges of a " & integer'image(n_events);
    wait;
  end process;
end architecture;
