-- Helpers declared where a bench uses them: a generic package instantiated in a process declarative
-- part, a package declared and given a body inside an architecture, and generic functions instantiated
-- for integer, real and a record type with an operator actual chosen by name.
package counters_gen is
  generic (type item_t; function "+"(a, b : item_t) return item_t is <>; zero : item_t);
  function sum_of(a, b, c : item_t) return item_t;
end package;

package body counters_gen is
  function sum_of(a, b, c : item_t) return item_t is
    variable acc : item_t := zero;
  begin
    acc := acc + a;
    acc := acc + b;
    return acc + c;
  end function;
end package body;

entity tb is
end entity;

architecture bench of tb is
  type pair_t is record
    x, y : integer;
  end record;
  function add_pairs(a, b : pair_t) return pair_t is
  begin
    return (a.x + b.x, a.y + b.y);
  end function;

  function larger_gen generic (type t; function ">"(a, b : t) return boolean is <>) parameter (a, b : t) return t is
  begin
    if a > b then
      return a;
    end if;
    return b;
  end function;
  function larger is new larger_gen generic map (t => integer);
  function larger is new larger_gen generic map (t => real);
  function later is new larger_gen generic map (t => time);

  package local_math is
    function twice(n : integer) return integer;
    constant scale : integer := 3;
  end package;
  package body local_math is
    function twice(n : integer) return integer is
    begin
      return 2 * n * scale / scale;
    end function;
  end package body;
begin
  process
    package int_counters is new work.counters_gen generic map (item_t => integer, zero => 0);
    package real_counters is new work.counters_gen generic map (item_t => real, zero => 0.5);
    package pair_counters is new work.counters_gen generic map (item_t => pair_t, "+" => add_pairs, zero => (0, 0));
    variable p : pair_t;
  begin
    report "int sum " & integer'image(int_counters.sum_of(1, 2, 3)) & " real sum " &
      real'image(real_counters.sum_of(0.25, 0.25, 1.0));
    p := pair_counters.sum_of((1, 10), (2, 20), (3, -5));
    report "pair sum " & integer'image(p.x) & "," & integer'image(p.y);
    report "larger " & integer'image(larger(3, -4)) & " " & real'image(larger(2.5, 2.75)) & " later " &
      time'image(later(3 ns, 2999 ps));
    report "local twice " & integer'image(local_math.twice(21)) & " scale " & integer'image(local_math.scale);
    wait;
  end process;
end architecture;
