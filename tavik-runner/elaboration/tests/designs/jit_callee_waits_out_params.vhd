-- Waiting procedures with out and inout parameters, signals and variables, and a wait with a timeout.
library ieee;
use ieee.std_logic_1164.all;
entity tb is end;
architecture sim of tb is
  signal req, ack : std_logic := '0';
  signal level : integer := 0;
  signal tick : bit := '0';

  procedure handshake(signal r : inout std_logic; signal a : in std_logic; variable tries : inout natural;
                      variable timed_out : out boolean) is
  begin
    r <= '1';
    tries := tries + 1;
    wait until a = '1' for 30 ns;
    timed_out := a /= '1';
    r <= '0';
    wait for 1 ns;
  end procedure;

  procedure count_up(signal s : inout integer; n : natural; variable last : out integer) is
  begin
    for i in 1 to n loop
      s <= s + 1;
      wait on s;
    end loop;
    last := s;
  end procedure;

  procedure nested(signal s : inout integer; variable total : inout integer) is
    variable l : integer;
  begin
    count_up(s, 3, l);
    total := total + l;
    wait for 2 ns;
    count_up(s, 2, l);
    total := total + l;
  end procedure;
begin
  responder : process
  begin
    wait until req = '1';
    if level < 10 then
      wait for 5 ns;
      ack <= '1';
      wait until req = '0';
      ack <= '0';
    end if;
  end process;

  ticker : process
  begin
    for i in 1 to 20 loop
      wait for 3 ns;
      tick <= not tick;
    end loop;
    wait;
  end process;

  main : process
    variable tries : natural := 0;
    variable late : boolean;
    variable total : integer := 0;
    variable last : integer;
  begin
    handshake(req, ack, tries, late);
    report "first: tries=" & integer'image(tries) & " late=" & boolean'image(late) & " at " & time'image(now);
    nested(level, total);
    report "nested: level=" & integer'image(level) & " total=" & integer'image(total) & " at " & time'image(now);
    count_up(level, 6, last);
    handshake(req, ack, tries, late);
    report "second: tries=" & integer'image(tries) & " late=" & boolean'image(late) & " last=" &
           integer'image(last) & " at " & time'image(now);
    wait;
  end process;
end;
