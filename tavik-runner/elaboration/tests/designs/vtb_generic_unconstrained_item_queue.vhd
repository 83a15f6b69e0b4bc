-- A queue package whose item type generic is bound to unconstrained types (std_logic_vector, string and
-- a record with unconstrained fields): items of any length are kept through access values, and a
-- scoreboard compares them by the "=" the instance receives.
library ieee;
use ieee.std_logic_1164.all;

package any_queue_pkg is
  generic (
    type item_t;
    function "="(a, b : item_t) return boolean is <>;
    function image(x : item_t) return string
  );
  type queue_t is protected
    procedure push(x : item_t);
    procedure check_pop(got : item_t);
    impure function length return natural;
    impure function failures return natural;
  end protected;
end package;

package body any_queue_pkg is
  type item_ptr is access item_t;
  type cell_t;
  type cell_ptr is access cell_t;
  type cell_t is record
    item : item_ptr;
    next_cell : cell_ptr;
  end record;

  type queue_t is protected body
    variable first, last : cell_ptr;
    variable count, bad : natural := 0;
    procedure push(x : item_t) is
      variable c : cell_ptr := new cell_t;
    begin
      c.item := new item_t'(x);
      if last = null then
        first := c;
      else
        last.next_cell := c;
      end if;
      last := c;
      count := count + 1;
    end procedure;
    procedure check_pop(got : item_t) is
      variable c : cell_ptr := first;
    begin
      if c = null then
        bad := bad + 1;
        report "unexpected " & image(got) severity error;
        return;
      end if;
      if not (c.item.all = got) then
        bad := bad + 1;
        report "expected " & image(c.item.all) & " got " & image(got) severity error;
      end if;
      first := c.next_cell;
      if first = null then
        last := null;
      end if;
      deallocate(c.item);
      deallocate(c);
      count := count - 1;
    end procedure;
    impure function length return natural is
    begin
      return count;
    end function;
    impure function failures return natural is
    begin
      return bad;
    end function;
  end protected body;
end package body;

library ieee;
use ieee.std_logic_1164.all;
package msg_pkg is
  type msg_t is record
    op : string;
    payload : std_logic_vector;
  end record;
  function image(m : msg_t) return string;
  function quoted(s : string) return string;
end package;

package body msg_pkg is
  function image(m : msg_t) return string is
  begin
    return m.op & "(" & to_hstring(m.payload) & ")";
  end function;
  function quoted(s : string) return string is
  begin
    return '"' & s & '"';
  end function;
end package body;

library ieee;
use ieee.std_logic_1164.all;
package slv_queue is new work.any_queue_pkg generic map (item_t => std_logic_vector, image => to_string);

use work.msg_pkg.all;
package str_queue is new work.any_queue_pkg generic map (item_t => string, image => quoted);

use work.msg_pkg.all;
package msg_queue is new work.any_queue_pkg generic map (item_t => msg_t, image => image);

library ieee;
use ieee.std_logic_1164.all;
use work.msg_pkg.all;

entity tb is
end entity;

architecture sim of tb is
  shared variable vectors : work.slv_queue.queue_t;
  shared variable names : work.str_queue.queue_t;
  shared variable msgs : work.msg_queue.queue_t;
begin
  producer : process
  begin
    vectors.push("1010");
    vectors.push(x"DEAD");
    vectors.push("1");
    names.push("alpha");
    names.push("");
    names.push("gamma ray");
    msgs.push((op => "wr", payload => x"12"));
    msgs.push((op => "read", payload => "101"));
    wait;
  end process;

  consumer : process
  begin
    wait for 1 ns;
    vectors.check_pop("1010");
    vectors.check_pop(x"DEAF");
    vectors.check_pop("1");
    -- One check more than items pushed.
    vectors.check_pop("01");
    names.check_pop("alpha");
    names.check_pop("");
    names.check_pop("gamma_ray");
    msgs.check_pop((op => "wr", payload => x"12"));
    msgs.check_pop((op => "read", payload => "0101"));
    report "left " & integer'image(vectors.length + names.length + msgs.length) & ", failures " &
      integer'image(vectors.failures) & "/" & integer'image(names.failures) & "/" &
      integer'image(msgs.failures);
    wait;
  end process;
end architecture;
