-- A DUT carries its own protocol checkers in the entity's statement part: a concurrent assertion and a
-- passive concurrent procedure call that watches a handshake. The bench reads user-defined attributes
-- of the clock, of the DUT's entity and of a package constant, named from outside where the attributes
-- themselves are not visible, and passes time and string generics down to the DUT.
library ieee;
use ieee.std_logic_1164.all;

package hs_check is
  constant DEFAULT_WAIT : natural := 3;
  attribute unit_name : string;
  attribute unit_name of DEFAULT_WAIT : constant is "cycles";
  procedure check_handshake(signal clk, req, ack : in std_logic; constant max_wait : natural;
                            constant name : string);
end package;

package body hs_check is
  procedure check_handshake(signal clk, req, ack : in std_logic; constant max_wait : natural;
                            constant name : string) is
    variable waited : natural;
  begin
    loop
      wait until rising_edge(clk) and req = '1';
      waited := 0;
      while ack /= '1' loop
        wait until rising_edge(clk);
        waited := waited + 1;
        if waited > max_wait then
          report name & ": ack later than " & integer'image(max_wait) & " cycles at " & time'image(now)
            severity error;
          exit;
        end if;
      end loop;
    end loop;
  end procedure;
end package body;

library ieee;
use ieee.std_logic_1164.all;
use work.hs_check.all;

entity responder is
  generic (LATENCY : time := 20 ns; NAME : string := "resp"; MAX_WAIT : natural := DEFAULT_WAIT);
  port (clk, req : in std_logic; ack : out std_logic := '0');
  attribute timeout_cycles : natural;
  attribute timeout_cycles of responder : entity is 8;
begin
  assert not (req = 'X' and now > 0 ns) report NAME & ": request unknown" severity warning;
  hs : check_handshake(clk, req, ack, MAX_WAIT, NAME);
end entity;

architecture model of responder is
begin
  process
  begin
    wait until req = '1';
    ack <= '1' after LATENCY;
    wait until req = '0';
    ack <= '0';
  end process;
end architecture;

library ieee;
use ieee.std_logic_1164.all;

entity tb is
end entity;

architecture bench of tb is
  signal clk : std_logic := '0';
  attribute period : time;
  attribute period of clk : signal is 10 ns;
  signal req_fast, req_slow, ack_fast, ack_slow : std_logic := '0';
  signal running : boolean := true;
begin
  clk <= not clk after clk'period / 2 when running;

  fast : entity work.responder generic map (LATENCY => 12 ns, NAME => "fast")
    port map (clk => clk, req => req_fast, ack => ack_fast);
  slow : entity work.responder generic map (LATENCY => 55 ns, NAME => "slow", MAX_WAIT => 4)
    port map (clk => clk, req => req_slow, ack => ack_slow);

  stim : process
    procedure request(signal req : out std_logic; signal ack : in std_logic; constant who : string) is
      constant LIMIT : time := work.responder'timeout_cycles * clk'period;
    begin
      wait until falling_edge(clk);
      req <= '1';
      wait until ack = '1' for LIMIT;
      report who & ": ack=" & std_logic'image(ack) & " at " & time'image(now);
      wait until falling_edge(clk);
      req <= '0';
    end procedure;
  begin
    report "timeout " & integer'image(work.responder'timeout_cycles) & " cycles of " & time'image(clk'period)
      & ", default wait " & integer'image(work.hs_check.DEFAULT_WAIT) & " "
      & work.hs_check.DEFAULT_WAIT'unit_name;
    request(req_fast, ack_fast, "fast");
    request(req_slow, ack_slow, "slow");
    req_fast <= 'X';
    wait for clk'period;
    req_fast <= '0';
    request(req_fast, ack_fast, "fast again");
    running <= false;
    wait;
  end process;
end architecture;
