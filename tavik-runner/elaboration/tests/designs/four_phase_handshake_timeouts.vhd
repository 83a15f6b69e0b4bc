library ieee;
use ieee.std_logic_1164.all;

entity producer is
  generic (COUNT : positive; SETUP : time);
  port (req : out std_logic := '0'; ack : in std_logic; data : out natural := 0; timeouts : out natural := 0);
end entity producer;

architecture behav of producer is
begin
  process
    variable missed : natural := 0;
  begin
    for i in 1 to COUNT loop
      data <= i * i;
      wait for SETUP;
      req <= '1';
      wait until ack = '1' for 40 ns;
      if ack /= '1' then
        missed := missed + 1;
        timeouts <= missed;
        report "no ack for item " & integer'image(i) & " at " & to_string(now, ns) severity warning;
      else
        wait for 2 ns;
      end if;
      req <= '0';
      wait until ack = '0' for 40 ns;
    end loop;
    wait;
  end process;
end architecture behav;

library ieee;
use ieee.std_logic_1164.all;

entity consumer is
  generic (LATENCY : time; SKIP : natural);
  port (req : in std_logic; ack : out std_logic := '0'; data : in natural; sum : out natural := 0);
end entity consumer;

architecture behav of consumer is
begin
  process
    variable total : natural := 0;
    variable seen : natural := 0;
  begin
    wait until req = '1';
    seen := seen + 1;
    assert data'stable(1 ns) report "data changed right before req" severity error;
    if seen = SKIP then
      report "consumer ignores request " & integer'image(seen);
      wait until req = '0';
    else
      wait for LATENCY;
      total := total + data;
      sum <= total;
      ack <= '1';
      wait until req = '0';
      wait for 1500 ps;
      report "item " & integer'image(seen) & " data " & integer'image(data) & ", req low for "
        & to_string(req'last_event, ns) & ", ack high since " & to_string(ack'last_event, ns);
      ack <= '0';
    end if;
  end process;
end architecture behav;

library ieee;
use ieee.std_logic_1164.all;

entity tb is
end entity tb;

architecture sim of tb is
  signal req, ack : std_logic;
  signal data, sum, timeouts : natural;
begin
  p : entity work.producer generic map (COUNT => 6, SETUP => 3 ns) port map (req, ack, data, timeouts);
  c : entity work.consumer generic map (LATENCY => 7 ns, SKIP => 4) port map (req, ack, data, sum);

  process
  begin
    wait for 1 us;
    report "sum " & integer'image(sum) & ", timeouts " & integer'image(timeouts)
      & ", last req event at " & to_string(now - req'last_event, ns);
    assert sum = 1 + 4 + 9 + 25 + 36 severity error;
    wait;
  end process;
end architecture sim;
