-- A generic bounded queue over a generic element type and a statistics package that takes the queue package
-- as a formal package with a generic conversion to real: a queue of integers and a queue of a physical type,
-- each with its own statistics instance, fed by a process over simulated time.
package queue_pkg is
  generic (type elem_t; capacity : positive);
  type queue_t is protected
    procedure push(x : elem_t);
    impure function pop return elem_t;
    impure function length return natural;
    impure function peek(i : natural) return elem_t;
  end protected;
end package;

package body queue_pkg is
  type queue_t is protected body
    type store_t is array (0 to capacity - 1) of elem_t;
    variable store : store_t;
    variable first, count : natural := 0;
    procedure push(x : elem_t) is
    begin
      if count = capacity then
        first := (first + 1) mod capacity;
        count := count - 1;
      end if;
      store((first + count) mod capacity) := x;
      count := count + 1;
    end procedure;
    impure function pop return elem_t is
      variable x : elem_t := store(first);
    begin
      assert count > 0 report "pop from an empty queue" severity failure;
      first := (first + 1) mod capacity;
      count := count - 1;
      return x;
    end function;
    impure function length return natural is
    begin
      return count;
    end function;
    impure function peek(i : natural) return elem_t is
    begin
      return store((first + i) mod capacity);
    end function;
  end protected body;
end package body;

package stats_pkg is
  generic (
    package q is new work.queue_pkg generic map (<>);
    function to_real(x : q.elem_t) return real);
  procedure summarize(variable queue : inout q.queue_t; mean, peak : out real);
end package;

package body stats_pkg is
  procedure summarize(variable queue : inout q.queue_t; mean, peak : out real) is
    variable total : real := 0.0;
    variable best : real := real'low;
  begin
    for i in 0 to queue.length - 1 loop
      total := total + to_real(queue.peek(i));
      if to_real(queue.peek(i)) > best then
        best := to_real(queue.peek(i));
      end if;
    end loop;
    mean := total / real(queue.length);
    peak := best;
  end procedure;
end package body;

entity tb is
end entity;

architecture sim of tb is
  function int_real(x : integer) return real is
  begin
    return real(x);
  end function;
  function time_real(t : time) return real is
  begin
    return real(t / 1 ps);
  end function;
  package int_q is new work.queue_pkg generic map (elem_t => integer, capacity => 4);
  package time_q is new work.queue_pkg generic map (elem_t => time, capacity => 3);
  package int_stats is new work.stats_pkg generic map (q => int_q, to_real => int_real);
  package time_stats is new work.stats_pkg generic map (q => time_q, to_real => time_real);
  signal tick : natural := 0;
begin
  tick <= tick + 1 after 7 ns when tick < 6;

  process (tick)
    variable ints : int_q.queue_t;
    variable times : time_q.queue_t;
    variable m, p, tm, tp : real;
  begin
    ints.push(tick * 3);
    times.push(now);
    int_stats.summarize(ints, m, p);
    time_stats.summarize(times, tm, tp);
    report "tick " & integer'image(tick) & " mean " & real'image(m) & " peak " & real'image(p) &
           " time mean " & real'image(tm) & " peak " & real'image(tp);
    if tick = 6 then
      report "popped " & integer'image(ints.pop) & " " & time'image(times.pop);
    end if;
  end process;
end architecture;
