-- Publish/subscribe between processes: a package of global event signals toggled by a notify
-- procedure, a protected mailbox carrying the payload of each topic, subscribers that wait on
-- the events, and a barrier built from a counter and a resolved toggle signal.
library ieee;
use ieee.std_logic_1164.all;
use std.textio.all;

package events_pkg is
  type topic_t is (reset_done, packet, shutdown);
  type topic_events_t is array (topic_t) of boolean;
  signal events : topic_events_t := (others => false);
  type boolean_list is array (natural range <>) of boolean;
  function toggled(drivers : boolean_list) return boolean;
  subtype toggle_t is toggled boolean;
  signal barrier_event : toggle_t := false;

  type mailbox_t is protected
    procedure put(topic : topic_t; payload : string);
    impure function get(topic : topic_t) return string;
    impure function posts(topic : topic_t) return natural;
    impure function arrive(parties : positive) return boolean;
  end protected;
  shared variable mailbox : mailbox_t;

  procedure notify(signal ev : inout topic_events_t; topic : topic_t; payload : string := "");
  procedure wait_for(signal ev : in topic_events_t; topic : topic_t);
  procedure barrier(signal ev : inout toggle_t; parties : positive);
end package;

package body events_pkg is
  -- any driver that toggles toggles the signal
  function toggled(drivers : boolean_list) return boolean is
    variable r : boolean := false;
  begin
    for i in drivers'range loop
      r := r xor drivers(i);
    end loop;
    return r;
  end function;

  type line_array_t is array (topic_t) of line;

  type mailbox_t is protected body
    variable last : line_array_t;
    variable counts : integer_vector(0 to 2) := (others => 0);
    variable arrived : natural := 0;

    procedure put(topic : topic_t; payload : string) is
    begin
      deallocate(last(topic));
      last(topic) := new string'(payload);
      counts(topic_t'pos(topic)) := counts(topic_t'pos(topic)) + 1;
    end procedure;

    impure function get(topic : topic_t) return string is
    begin
      if last(topic) = null then
        return "";
      end if;
      return last(topic).all;
    end function;

    impure function posts(topic : topic_t) return natural is
    begin
      return counts(topic_t'pos(topic));
    end function;

    -- true for the last party to arrive, which then resets the count
    impure function arrive(parties : positive) return boolean is
    begin
      arrived := arrived + 1;
      if arrived = parties then
        arrived := 0;
        return true;
      end if;
      return false;
    end function;
  end protected body;

  procedure notify(signal ev : inout topic_events_t; topic : topic_t; payload : string := "") is
  begin
    mailbox.put(topic, payload);
    ev(topic) <= not ev(topic);
  end procedure;

  procedure wait_for(signal ev : in topic_events_t; topic : topic_t) is
  begin
    case topic is
      when reset_done => wait on ev(reset_done);
      when packet => wait on ev(packet);
      when shutdown => wait on ev(shutdown);
    end case;
  end procedure;

  procedure barrier(signal ev : inout toggle_t; parties : positive) is
  begin
    if mailbox.arrive(parties) then
      ev <= not ev'driving_value;
    end if;
    wait on ev;
  end procedure;
end package body;

use std.textio.all;
use work.events_pkg.all;

entity tb is
end entity;

architecture test of tb is
  procedure say(who, msg : string) is
    variable l : line;
  begin
    write(l, time'image(now) & " " & who & ": " & msg);
    writeline(output, l);
  end procedure;
begin
  publisher : process
  begin
    wait for 10 ns;
    notify(events, reset_done);
    for i in 1 to 3 loop
      wait for 7 ns;
      notify(events, packet, "pkt#" & integer'image(i) & " len=" & integer'image(i * 16));
    end loop;
    wait for 5 ns;
    barrier(barrier_event, 3);
    say("publisher", "through the barrier");
    wait for 5 ns;
    notify(events, shutdown, "bye");
    wait;
  end process;

  subscribers : for k in 1 to 2 generate
    sub : process
      variable seen : natural := 0;
    begin
      wait_for(events, reset_done);
      wait for (k - 1) * 1 ns;
      say("sub" & integer'image(k), "reset seen");
      while seen < 3 loop
        wait_for(events, packet);
        seen := seen + 1;
        if k = 2 or seen = 3 then
          wait for (k - 1) * 1 ns;
          say("sub" & integer'image(k), "got " & mailbox.get(packet));
        end if;
      end loop;
      if k = 2 then
        wait for 20 ns;
      end if;
      barrier(barrier_event, 3);
      wait for k * 1 ns;
      say("sub" & integer'image(k), "through the barrier");
      wait_for(events, shutdown);
      wait for (k - 1) * 1 ns;
      say("sub" & integer'image(k), mailbox.get(shutdown) & " after " & integer'image(mailbox.posts(packet)) & " packets");
      wait;
    end process;
  end generate;
end architecture;
