library ieee;
use ieee.std_logic_1164.all;
use std.env.all;

entity tb is
end entity;

architecture sim of tb is
  signal clk   : std_logic := '0';
  signal req   : std_logic := '0';
  signal ack   : std_logic := '0';
  signal data  : integer := 0;
  signal req_d : std_logic;
begin
  clk <= not clk after 5 ns;
  req_d <= req'delayed(2 ns);

  responder : process
  begin
    wait until req = '1';
    wait for 3 ns;
    ack <= '1';
    wait until req = '0';
    ack <= '0' after 1 ns;
    wait on data until data > 2 for 100 ns;
    report "responder saw data " & integer'image(data) & " at " & time'image(now);
    wait;
  end process;

  setup_check : process (clk)
  begin
    if clk'event and clk = '1' then
      if req = '1' and not req'stable(2 ns) then
        report "req changed at " & time'image(now - req'last_event) & ", edge at " & time'image(now);
      end if;
    end if;
  end process;

  stim : process
  begin
    report "resolution limit " & time'image(resolution_limit);
    wait for 14 ns;
    req <= '1';
    wait on ack until ack = '1' for 20 ns;
    report "ack " & std_logic'image(ack) & " at " & time'image(now) & " delayed req " & std_logic'image(req_d);
    req <= '0';
    wait until ack = '0' for 50 ns;
    report "ack low at " & time'image(now) & " stable for " & time'image(ack'last_event);
    wait on data until data = 99 for 12 ns;
    report "timeout at " & time'image(now) & " data " & integer'image(data);
    for i in 1 to 4 loop
      data <= i;
      wait for 1 ns;
    end loop;
    wait for 5 ns;
    report "stopping at " & time'image(now);
    stop(3);
    report "not reached" severity failure;
    wait;
  end process;
end architecture;
