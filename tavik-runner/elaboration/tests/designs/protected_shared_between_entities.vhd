-- Protected objects shared between entities through packages, reached through aliases, parameters and
-- nested procedures.
package counters_pkg is
  generic (first_value : integer);

  type counter_t is protected
    procedure increment(by : integer := 1);
    impure function value return integer;
    impure function name return string;
  end protected counter_t;

  shared variable events : counter_t;
end package counters_pkg;

package body counters_pkg is
  type counter_t is protected body
    variable count : integer := first_value;

    procedure increment(by : integer := 1) is
    begin
      count := count + by;
    end procedure increment;

    impure function value return integer is
    begin
      return count;
    end function value;

    impure function name return string is
    begin
      return count'path_name;
    end function name;
  end protected body counter_t;
end package body counters_pkg;

package counters is new work.counters_pkg generic map (first_value => 100);

use work.counters.all;

package stats_pkg is
  type item_t is record
    id : natural;
    tag : string(1 to 4);
  end record item_t;
  type item_array is array (natural range <>) of item_t;

  type node_t;
  type node_ptr is access node_t;
  type node_t is record
    value : integer;
    next_node : node_ptr;
  end record node_t;

  type stats_t is protected
    procedure add(v : integer);
    impure function summary return string;
  end protected stats_t;

  shared variable stats : stats_t;

  procedure record_event(v : integer);
end package stats_pkg;

package body stats_pkg is
  type stats_t is protected body
    variable items : item_array(0 to 3);
    variable head : node_ptr;
    variable sum : integer := 0;
    variable adds : counter_t;

    procedure add(v : integer) is
    begin
      head := new node_t'(v, head);
      sum := sum + v;
      items(v mod 4) := (id => v, tag => "item");
      adds.increment;
    end procedure add;

    impure function summary return string is
    begin
      return "sum " & integer'image(sum) & ", last " & integer'image(head.value) & ", items(1).id " &
        integer'image(items(1).id) & ", adds " & integer'image(adds.value);
    end function summary;
  end protected body stats_t;

  procedure record_event(v : integer) is
  begin
    stats.add(v);
    events.increment(v);
  end procedure record_event;
end package body stats_pkg;

use work.stats_pkg.all;
use work.counters.all;

entity producer is
  generic (base : integer; period : time);
end entity producer;

architecture rtl of producer is
begin
  process
  begin
    for i in 1 to 3 loop
      wait for period;
      record_event(base + i);
      events.increment;
    end loop;
    wait;
  end process;
end architecture rtl;

use work.stats_pkg.all;
use work.counters.all;

entity tb is
end entity tb;

architecture sim of tb is
  alias event_count is events;

  procedure bump(variable c : inout counter_t; by : integer) is
  begin
    c.increment(by);
  end procedure bump;
begin
  p1: entity work.producer generic map (base => 10, period => 1 ns);
  p2: entity work.producer generic map (base => 20, period => 1.25 ns);

  check: process
    variable local_count : counter_t;
    alias package_stats is <<variable @work.stats_pkg.stats : stats_t>>;

    procedure bump_local is
    begin
      local_count.increment(5);
    end procedure bump_local;
  begin
    wait for 10 ns;
    report "stats: " & stats.summary;
    report "events: " & integer'image(event_count.value);
    bump(event_count, 1000);
    bump(local_count, 1);
    bump_local;
    report "events: " & integer'image(events.value) & ", local: " & integer'image(local_count.value);
    report "names: " & events.name & " " & local_count.name;
    package_stats.add(1);
    report "stats by external name: " & package_stats.summary;
    wait;
  end process check;
end architecture sim;
