-- Requesters share one request signal of a record subtype with a resolution function of their own: a
-- driver that is not requesting offers `NO_REQ`, and the resolved value is the request of highest
-- priority, with a count of how many drivers asked. An arbiter process grants it through a global
-- signal; monitors watch 'transaction of the shared signal, its 'active and 'last_active, and
-- 'stable of a field.
library ieee;
use ieee.std_logic_1164.all;

package arb_pkg is
  type req_t is record
    id : natural;
    priority : integer;
    asking : natural;
  end record;
  constant NO_REQ : req_t := (id => 0, priority => -1, asking => 0);
  type req_array is array (natural range <>) of req_t;
  function highest(drivers : req_array) return req_t;
  subtype shared_req is highest req_t;
  signal grant : natural := 0;
end package;

package body arb_pkg is
  function highest(drivers : req_array) return req_t is
    variable best : req_t := NO_REQ;
    variable n : natural := 0;
  begin
    for k in drivers'range loop
      if drivers(k).priority >= 0 then
        n := n + 1;
        if drivers(k).priority > best.priority then
          best := drivers(k);
        end if;
      end if;
    end loop;
    best.asking := n;
    return best;
  end function;
end package body;

library ieee;
use ieee.std_logic_1164.all;
use work.arb_pkg.all;

entity requester is
  generic (ID : positive; PRIORITY : natural; START : time; HOLD : time);
  port (req : inout shared_req);
end entity;

architecture bfm of requester is
begin
  process
  begin
    req <= NO_REQ;
    wait for START;
    req <= (id => ID, priority => PRIORITY, asking => 0);
    wait until grant = ID for 200 ns;
    if grant = ID then
      report "requester " & integer'image(ID) & " granted at " & time'image(now) & " among "
        & integer'image(req.asking);
      wait for HOLD;
    else
      report "requester " & integer'image(ID) & " starved" severity warning;
    end if;
    req <= NO_REQ;
    wait;
  end process;
end architecture;

library ieee;
use ieee.std_logic_1164.all;
use work.arb_pkg.all;

entity tb is
end entity;

architecture bench of tb is
  signal req : shared_req := NO_REQ;
  signal transactions : natural := 0;
begin
  r1 : entity work.requester generic map (ID => 1, PRIORITY => 1, START => 10 ns, HOLD => 20 ns)
    port map (req => req);
  r2 : entity work.requester generic map (ID => 2, PRIORITY => 5, START => 10 ns, HOLD => 20 ns)
    port map (req => req);
  r3 : entity work.requester generic map (ID => 3, PRIORITY => 3, START => 15 ns, HOLD => 10 ns)
    port map (req => req);

  arbiter : process
  begin
    wait on req;
    wait for 2 ns;
    if req.priority >= 0 then
      grant <= req.id;
    else
      grant <= 0;
    end if;
  end process;

  count : process (req'transaction)
  begin
    transactions <= transactions + 1;
  end process;

  watch : process
  begin
    wait for 16 ns;
    report "at 16 ns: id " & integer'image(req.id) & ", asking " & integer'image(req.asking)
      & ", last active " & time'image(req'last_active) & " ago, id stable for 5 ns: "
      & boolean'image(req.id'stable(5 ns));
    wait until req.asking = 0 and now > 20 ns;
    report "all released at " & time'image(now) & " after " & integer'image(transactions)
      & " transactions; active now: " & boolean'image(req'active);
    wait;
  end process;
end architecture;
