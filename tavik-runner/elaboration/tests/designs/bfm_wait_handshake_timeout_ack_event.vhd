-- A req/ack handshake with timeouts: the requester waits until ack for a timeout and tells from ack'event
-- whether the wait ended on the answer; the responder sometimes answers late or never.
library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;

entity tb is
  generic (N : natural := 12);
end entity;

architecture sim of tb is
  signal req, ack : std_logic := '0';
  signal data : natural := 0;
  signal stop_all : boolean := false;

  procedure request (signal req : inout std_logic; signal ack : in std_logic; signal data : out natural;
                     value : natural; timeout : time; answered : out boolean; late : out boolean) is
  begin
    data <= value;
    req <= '1';
    wait until ack = '1' for timeout;
    answered := ack'event;
    late := ack = '1' and not ack'event;
    req <= '0';
    if ack = '1' then
      wait until ack = '0' for timeout;
    else
      wait for 0 ns;
    end if;
  end procedure;

  procedure nested (signal req : inout std_logic; signal ack : in std_logic; signal data : out natural;
                    value : natural; answered, late : out boolean) is
    variable a, l : boolean;
  begin
    request(req, ack, data, value, 40 ns, a, l);
    if not a then
      wait on ack for 30 ns;
      request(req, ack, data, value + 1, 60 ns, a, l);
    end if;
    answered := a;
    late := l;
  end procedure;
begin
  responder : process
    variable k : natural := 0;
  begin
    wait until req = '1' or stop_all;
    if stop_all then wait; end if;
    k := k + 1;
    case k mod 5 is
      when 0 => null;
      when 1 => ack <= '1' after 5 ns;
      when 2 => ack <= '1' after 35 ns;
      when 3 => ack <= '1' after 50 ns;
      when others => ack <= '1';
    end case;
    if k mod 5 /= 0 then
      wait until ack = '1';
      wait until req = '0' for 80 ns;
      ack <= '0';
      wait for 1 ns;
    else
      wait until req = '0';
    end if;
  end process;

  requester : process
    variable a, l : boolean;
    variable answered, lost, late : natural := 0;
  begin
    for i in 1 to N loop
      nested(req, ack, data, i, a, l);
      if a then answered := answered + 1; else lost := lost + 1; end if;
      if l then late := late + 1; end if;
      wait on ack, data for 3 ns;
    end loop;
    report "handshake: answered " & integer'image(answered) & " lost " & integer'image(lost) &
           " late " & integer'image(late) & " at " & time'image(now);
    stop_all <= true;
    wait;
  end process;

  postponed process (req, ack)
  begin
    if req'event and ack = '1' and req = '1' then
      if N < 20 then report "glitch at " & time'image(now) severity warning; end if;
    end if;
  end process;
end architecture;
