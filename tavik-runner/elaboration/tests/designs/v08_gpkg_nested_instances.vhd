-- Generic packages instantiated inside other packages: a stack package over a generic type, a statistics
-- package that instantiates the stack inside its own declaration over its own generic type, and an
-- ordinary package that instantiates both; the test bench uses them through the outer instances.
package stack_gpkg is
  generic (type elem_t; capacity : positive);
  type store_t is array (0 to capacity - 1) of elem_t;
  type stack_t is record
    items : store_t;
    depth : natural;
  end record;
  procedure push(s : inout stack_t; x : elem_t);
  procedure pop(s : inout stack_t; x : out elem_t);
end package;

package body stack_gpkg is
  procedure push(s : inout stack_t; x : elem_t) is
  begin
    assert s.depth < capacity report "stack overflow" severity failure;
    s.items(s.depth) := x;
    s.depth := s.depth + 1;
  end procedure;

  procedure pop(s : inout stack_t; x : out elem_t) is
  begin
    assert s.depth > 0 report "stack underflow" severity failure;
    s.depth := s.depth - 1;
    x := s.items(s.depth);
  end procedure;
end package body;

package stats_gpkg is
  generic (
    type value_t;
    function to_int(x : value_t) return integer;
    function image(x : value_t) return string);
  package history is new work.stack_gpkg generic map (elem_t => value_t, capacity => 8);
  procedure record_value(h : inout history.stack_t; x : value_t);
  function mean(h : history.stack_t) return integer;
  function latest(h : history.stack_t) return string;
end package;

package body stats_gpkg is
  procedure record_value(h : inout history.stack_t; x : value_t) is
  begin
    history.push(h, x);
  end procedure;

  function mean(h : history.stack_t) return integer is
    variable sum : integer := 0;
  begin
    if h.depth = 0 then
      return 0;
    end if;
    for i in 0 to h.depth - 1 loop
      sum := sum + to_int(h.items(i));
    end loop;
    return sum / h.depth;
  end function;

  function latest(h : history.stack_t) return string is
  begin
    if h.depth = 0 then
      return "none";
    end if;
    return image(h.items(h.depth - 1));
  end function;
end package body;

package conversions is
  function char_code(c : character) return integer;
  function char_image(c : character) return string;
  function time_ns(t : time) return integer;
  function time_image(t : time) return string;
end package;

package body conversions is
  function char_code(c : character) return integer is
  begin
    return character'pos(c);
  end function;

  function char_image(c : character) return string is
  begin
    return "'" & c & "'";
  end function;

  function time_ns(t : time) return integer is
  begin
    return t / 1 ns;
  end function;

  function time_image(t : time) return string is
  begin
    return to_string(t, ns);
  end function;
end package body;

use work.conversions.all;
package all_stats is
  package char_stats is new work.stats_gpkg
    generic map (value_t => character, to_int => char_code, image => char_image);
  package time_stats is new work.stats_gpkg
    generic map (value_t => time, to_int => time_ns, image => time_image);
  package int_stack is new work.stack_gpkg generic map (elem_t => integer, capacity => 2);
end package;

use work.all_stats.all;

entity tb is
end entity;

architecture sim of tb is
begin
  process
    variable ch : char_stats.history.stack_t;
    variable th : time_stats.history.stack_t;
    variable ih : int_stack.stack_t;
    variable c : character;
    variable n : integer;
  begin
    ch.depth := 0;
    th.depth := 0;
    ih.depth := 0;
    report "empty mean " & integer'image(char_stats.mean(ch)) & " latest " & char_stats.latest(ch);
    for i in 0 to 4 loop
      char_stats.record_value(ch, character'val(character'pos('A') + i * 2));
      time_stats.record_value(th, (i + 1) * 1500 ps);
    end loop;
    report "chars mean " & integer'image(char_stats.mean(ch)) & " latest " & char_stats.latest(ch)
      & " depth " & integer'image(ch.depth);
    char_stats.history.pop(ch, c);
    report "popped " & c & " now latest " & char_stats.latest(ch);
    report "times mean " & integer'image(time_stats.mean(th)) & " latest " & time_stats.latest(th);
    int_stack.push(ih, 5);
    int_stack.push(ih, 6);
    int_stack.pop(ih, n);
    report "int popped " & integer'image(n) & " depth " & integer'image(ih.depth);
    int_stack.push(ih, 7);
    int_stack.push(ih, 8);
    report "not reached";
    wait;
  end process;
end architecture;
