-- Arbitration by a user resolution function over records: each generated
-- requester drives a record of priority and tag onto one resolved signal,
-- the highest priority wins, ties go to the lower tag, and an idle
-- requester drives the neutral record. A procedure formats each result into
-- a line with TEXTIO, and a checker counts the grants it expected.
library ieee;
use ieee.std_logic_1164.all;
use std.textio.all;

package arb_pkg is
  type request is record
    prio : natural range 0 to 7;
    tag : natural range 0 to 15;
  end record;
  constant IDLE : request := (prio => 0, tag => 15);
  type requests is array (natural range <>) of request;
  function pick(r : requests) return request;
  subtype arbitrated is pick request;
  procedure show(l : inout line; what : string; r : request);
end package;

package body arb_pkg is
  function pick(r : requests) return request is
    variable best : request := IDLE;
  begin
    for i in r'range loop
      if r(i).prio > best.prio or (r(i).prio = best.prio and r(i).tag < best.tag) then
        best := r(i);
      end if;
    end loop;
    return best;
  end function;

  procedure show(l : inout line; what : string; r : request) is
  begin
    write(l, what);
    write(l, string'(" prio="));
    write(l, r.prio);
    write(l, string'(" tag="));
    write(l, r.tag);
  end procedure;
end package body;

use std.textio.all;
use work.arb_pkg.all;

entity tb is end;

architecture bench of tb is
  constant N : positive := 4;
  type prio_table is array (0 to N - 1) of natural range 0 to 7;
  type schedule is array (1 to 4) of prio_table;
  constant PLAN : schedule := ((3, 5, 5, 1), (0, 0, 0, 0), (2, 0, 2, 7), (4, 4, 4, 4));
  constant WINNER : requests(1 to 4) := ((5, 1), IDLE, (7, 3), (4, 0));
  signal grant : arbitrated;
  signal step : natural range 0 to 4 := 0;
begin
  requesters: for i in 0 to N - 1 generate
    process (step)
    begin
      if step = 0 or PLAN(step)(i) = 0 then
        grant <= IDLE;
      else
        grant <= (prio => PLAN(step)(i), tag => i);
      end if;
    end process;
  end generate;

  checker: process
    variable l : line;
    variable good : natural := 0;
  begin
    for s in 1 to 4 loop
      step <= s;
      wait for 1 ns;
      show(l, "step " & integer'image(s), grant);
      if grant = WINNER(s) then
        good := good + 1;
      else
        write(l, string'(" unexpected"));
      end if;
      writeline(output, l);
    end loop;
    write(l, string'("grants as expected: "));
    write(l, good);
    writeline(output, l);
    wait;
  end process;
end architecture;
