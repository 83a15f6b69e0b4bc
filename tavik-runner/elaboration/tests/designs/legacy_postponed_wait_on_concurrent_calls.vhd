-- Postponed processes written with wait on instead of a sensitivity list,
-- a postponed concurrent procedure call that checks a handshake, and a
-- plain concurrent call beside it: the plain one sees each delta of a
-- request/acknowledge exchange, the postponed ones only the settled steps.
library ieee;
use ieee.std_logic_1164.all;

package hs_checks is
  procedure watch_pair (signal req, ack : in std_logic; constant tag : in string);
end package;

package body hs_checks is
  procedure watch_pair (signal req, ack : in std_logic; constant tag : in string) is
  begin
    if now > 0 ns then
      report tag & " sees req=" & std_logic'image(req) & " ack=" & std_logic'image(ack);
    end if;
  end procedure;
end package body;

library ieee;
use ieee.std_logic_1164.all;
use work.hs_checks.all;

entity tb is
end tb;

architecture test of tb is
  signal req, ack : std_logic := '0';
  signal data : std_logic_vector(7 downto 0) := x"00";
begin
  responder : process
  begin
    wait until req = '1';
    ack <= '1';
    wait until req = '0';
    ack <= '0';
  end process;

  each_delta : watch_pair(req, ack, "plain");
  settled : postponed watch_pair(req, ack, "postponed");

  sampler : postponed process
    variable samples : natural := 0;
  begin
    wait on data;
    samples := samples + 1;
    report "settled data " & to_hstring(data) & " sample " & integer'image(samples);
  end process;

  stim : process
  begin
    wait for 10 ns;
    req <= '1';
    wait until ack = '1';
    req <= '0';
    wait for 10 ns;
    data <= x"11";
    wait for 0 ns;
    data <= x"22";
    wait for 0 ns;
    data <= x"33";
    wait for 10 ns;
    data <= x"44";
    wait;
  end process;
end test;
