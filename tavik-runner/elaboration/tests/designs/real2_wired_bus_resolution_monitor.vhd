-- Three bus agents share a tri-state data bus (std_logic, 'Z' when idle) and an open-collector
-- interrupt line of a user-defined wired-and type; a monitor counts transactions and events with
-- 'transaction, 'event, 'active and 'last_value, and flags contention.
library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;

package wired_pkg is
  type oc_t is ('0', 'Z');
  type oc_vector is array (natural range <>) of oc_t;
  function wired_and(drivers : oc_vector) return oc_t;
  subtype oc_line is wired_and oc_t;
  -- a resolved integer: the highest priority request wins
  type prio_vector is array (natural range <>) of natural;
  function highest(drivers : prio_vector) return natural;
  subtype prio_t is highest natural;
end package wired_pkg;

package body wired_pkg is
  function wired_and(drivers : oc_vector) return oc_t is
  begin
    for i in drivers'range loop
      if drivers(i) = '0' then
        return '0';
      end if;
    end loop;
    return 'Z';
  end function;

  function highest(drivers : prio_vector) return natural is
    variable m : natural := 0;
  begin
    for i in drivers'range loop
      if drivers(i) > m then
        m := drivers(i);
      end if;
    end loop;
    return m;
  end function;
end package body wired_pkg;

library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
use work.wired_pkg.all;

entity agent is
  generic (ID : natural; SLOT : time; VALUE : std_logic_vector(7 downto 0));
  port (
    data : inout std_logic_vector(7 downto 0);
    irq_n : out oc_line;
    request : out prio_t
  );
end entity agent;

architecture behav of agent is
begin
  process
  begin
    data <= (others => 'Z');
    irq_n <= 'Z';
    request <= 0;
    wait for SLOT;
    request <= ID;
    data <= VALUE;
    wait for 10 ns;
    data <= (others => 'Z');
    request <= 0;
    irq_n <= '0';
    wait for 5 ns;
    irq_n <= 'Z';
    wait for 20 ns;
    -- a late, deliberately colliding drive
    if ID /= 1 then
      data <= VALUE;
      wait for 4 ns;
      data <= (others => 'Z');
    end if;
    wait;
  end process;
end architecture behav;

library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
use work.wired_pkg.all;

entity tb is
end entity tb;

architecture bench of tb is
  signal data : std_logic_vector(7 downto 0);
  signal irq_n : oc_line;
  signal request : prio_t;
  signal pulldown_h : std_logic := 'Z';
begin
  a1 : entity work.agent generic map (1, 10 ns, x"3C") port map (data, irq_n, request);
  a2 : entity work.agent generic map (2, 30 ns, x"A5") port map (data, irq_n, request);
  a3 : entity work.agent generic map (3, 30 ns, x"F0") port map (data, irq_n, request);

  -- a weak pull-up on bit 0 that any strong driver overrides
  data(0) <= 'H';
  pulldown_h <= 'L', '1' after 70 ns;

  monitor : process
    variable transactions, events : natural := 0;
  begin
    wait on data'transaction, irq_n'transaction for 100 ns;
    if now >= 100 ns then
      wait;
    end if;
    if data'active then
      transactions := transactions + 1;
      if data'event then
        events := events + 1;
        report "data " & to_string(data) & " was " & to_string(data'last_value)
          & " contention " & boolean'image(is_x(data)) & " request " & integer'image(request);
      end if;
    end if;
    if irq_n'event then
      report "irq_n " & oc_t'image(irq_n) & " after " & time'image(irq_n'last_event);
    end if;
  end process monitor;

  summary : process
  begin
    wait for 95 ns;
    report "request now " & integer'image(request) & ", data " & to_string(data) & " = "
      & to_string(to_x01(data)) & ", weak line " & to_string(pulldown_h) & " last active "
      & time'image(data'last_active);
    wait;
  end process summary;

  prio_watch : process (request)
  begin
    report "highest request " & integer'image(request);
  end process prio_watch;
end architecture bench;
