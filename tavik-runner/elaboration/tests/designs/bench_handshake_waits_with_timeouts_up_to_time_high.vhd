library ieee;
use ieee.std_logic_1164.all;
entity responder is
  port (req : in std_logic; ack : out std_logic; delay : in time);
end entity;
architecture a of responder is
begin
  process
  begin
    ack <= '0';
    loop
      wait until req = '1';
      ack <= '1' after delay;
      wait until req = '0';
      ack <= '0';
    end loop;
  end process;
end architecture;

library ieee;
use ieee.std_logic_1164.all;
entity tb is end entity;
architecture sim of tb is
  signal req, ack : std_logic := '0';
  signal delay : time := 2 ns;
  signal clk : std_logic := '0';
  signal stop : boolean := false;
  procedure handshake(signal rq : out std_logic; signal ak : in std_logic; timeout : time; ok : out boolean) is
    variable t0 : time;
  begin
    t0 := now;
    rq <= '1';
    wait until ak = '1' for timeout;
    ok := ak = '1';
    report "handshake waited " & time'image(now - t0) & " ok " & boolean'image(ak = '1');
    rq <= '0';
    wait until ak = '0' for timeout;
  end procedure;
begin
  clk <= not clk after 5 ns when not stop;
  r : entity work.responder port map (req, ack, delay);
  process
    variable ok : boolean;
    variable n : natural := 0;
  begin
    handshake(req, ack, 10 ns, ok);
    delay <= 15 ns;
    wait for 0 ns;
    handshake(req, ack, 10 ns, ok);
    wait until ack = '0' for 0 ns;
    report "zero timeout at " & time'image(now);
    wait until rising_edge(clk) for 100 ns;
    report "edge at " & time'image(now);
    wait on clk for 3 ns;
    report "wait on clk for 3 ns at " & time'image(now);
    wait until false for 7 ns;
    report "until false for 7 ns at " & time'image(now);
    while n < 3 loop
      wait until rising_edge(clk) and ack = '0' for 50 ns;
      n := n + 1;
    end loop;
    report "three edges at " & time'image(now);
    stop <= true;
    wait for 10 ns;
    wait for time'high - now - 1 ns;
    report "near time'high " & boolean'image(now = time'high - 1 ns);
    wait;
  end process;
end architecture;
