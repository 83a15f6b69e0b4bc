-- Records read and driven through views of other shapes: elements of an unconstrained signal parameter,
-- an aggregate target of two records, a record with a record field, and a port of an instance.
library ieee;
use ieee.std_logic_1164.all;

package recs is
  type inner_t is record
    lo, hi : integer range -8 to 7;
  end record;
  type outer_t is record
    tag : character;
    inner : inner_t;
    enabled : bit;
  end record;
  type outer_array is array (natural range <>) of outer_t;
end package;

use work.recs.all;

entity stage is
  port (d : in outer_t; q : out outer_t);
end entity;

architecture rtl of stage is
begin
  process (d)
    variable v : outer_t;
  begin
    v := d;
    v.inner.lo := -v.inner.lo;
    q <= v;
  end process;
end architecture;

use work.recs.all;

entity tb is
end entity;

architecture test of tb is
  signal a, b : outer_t := ('a', (0, 0), '0');
  signal arr : outer_array(1 to 3) := (others => ('-', (1, -1), '1'));
  signal q : outer_t;

  procedure show(signal s : in outer_array; k : natural) is
    variable v : outer_t;
  begin
    v := s(k);
    report "arr(" & integer'image(k) & ") " & v.tag & " " & integer'image(v.inner.lo) & " "
      & integer'image(v.inner.hi) & " " & bit'image(v.enabled);
  end procedure;
begin
  u : entity work.stage port map (d => a, q => q);

  drive : process
  begin
    wait for 1 ns;
    (a, b) <= outer_array'(('x', (3, -4), '1'), ('y', (-8, 7), '0'));
    arr(2) <= ('m', (5, 6), '0');
    wait for 1 ns;
    a.inner <= (7, 7);
    arr(1 to 2) <= arr(2 to 3);
    wait for 1 ns;
    for k in arr'range loop
      show(arr, k);
    end loop;
    report "a " & a.tag & " " & integer'image(a.inner.lo) & " b " & b.tag & " " & integer'image(b.inner.hi);
    report "q " & q.tag & " " & integer'image(q.inner.lo) & " " & integer'image(q.inner.hi) & " " & bit'image(q.enabled);
    wait;
  end process;

  watch : process (q)
  begin
    report "q.inner.lo " & integer'image(q.inner.lo) & " event " & boolean'image(q.inner.lo'event)
      & " hi event " & boolean'image(q.inner.hi'event);
  end process;
end architecture;
