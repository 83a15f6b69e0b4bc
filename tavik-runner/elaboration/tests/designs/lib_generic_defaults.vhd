-- A FIFO as a generic package whose to_string and "=" generics default to the visible ones (`is <>`), with
-- instances over an enumeration, a record with its own to_string, and a constrained std_logic_vector.
library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;

package fifo_generic_pkg is
  generic (
    type element_t;
    function to_string (e : element_t) return string is <>;
    function "=" (l, r : element_t) return boolean is <>;
    DEPTH : positive := 8
  );
  type fifo_t is protected
    procedure push (e : element_t);
    impure function pop return element_t;
    impure function count return natural;
    impure function contains (e : element_t) return boolean;
    impure function dump return string;
  end protected;
end package;

package body fifo_generic_pkg is
  type fifo_t is protected body
    type storage_t is array (0 to DEPTH - 1) of element_t;
    variable storage : storage_t;
    variable head, tail, used : natural := 0;

    procedure push (e : element_t) is
    begin
      assert used < DEPTH report "fifo full" severity failure;
      storage(tail) := e;
      tail := (tail + 1) mod DEPTH;
      used := used + 1;
    end procedure;

    impure function pop return element_t is
      variable e : element_t;
    begin
      e := storage(head);
      head := (head + 1) mod DEPTH;
      used := used - 1;
      return e;
    end function;

    impure function count return natural is
    begin
      return used;
    end function;

    impure function contains (e : element_t) return boolean is
    begin
      for i in 0 to used - 1 loop
        if storage((head + i) mod DEPTH) = e then
          return true;
        end if;
      end loop;
      return false;
    end function;

    impure function dump return string is
      impure function from (i : natural) return string is
      begin
        if i >= used then
          return "";
        elsif i = used - 1 then
          return to_string(storage((head + i) mod DEPTH));
        end if;
        return to_string(storage((head + i) mod DEPTH)) & ", " & from(i + 1);
      end function;
    begin
      return "[" & from(0) & "]";
    end function;
  end protected body;
end package body;

library ieee;
use ieee.std_logic_1164.all;
package state_pkg is
  type state_t is (IDLE, BUSY, DONE);
  type pair_t is record
    key : natural;
    value : std_logic_vector(7 downto 0);
  end record;
  function to_string (p : pair_t) return string;
end package;

package body state_pkg is
  function to_string (p : pair_t) return string is
  begin
    return to_string(p.key) & "=>" & to_hstring(p.value);
  end function;
end package body;

library ieee;
use ieee.std_logic_1164.all;
use work.state_pkg.all;
package state_fifo_pkg is new work.fifo_generic_pkg generic map (element_t => state_t, DEPTH => 4);

library ieee;
use ieee.std_logic_1164.all;
use work.state_pkg.all;
package pair_fifo_pkg is new work.fifo_generic_pkg generic map (element_t => pair_t);

library ieee;
use ieee.std_logic_1164.all;
package slv_fifo_pkg is new work.fifo_generic_pkg generic map (element_t => std_logic_vector(3 downto 0), "=" => ieee.std_logic_1164."=");

library ieee;
use ieee.std_logic_1164.all;
use work.state_pkg.all;

entity tb is
end entity;

architecture sim of tb is
  shared variable states : work.state_fifo_pkg.fifo_t;
  shared variable pairs : work.pair_fifo_pkg.fifo_t;
  shared variable nibbles : work.slv_fifo_pkg.fifo_t;
begin
  process
    variable p : pair_t;
  begin
    states.push(IDLE);
    states.push(BUSY);
    states.push(DONE);
    report "states " & states.dump & " has BUSY " & boolean'image(states.contains(BUSY));
    report "popped " & to_string(states.pop) & " left " & integer'image(states.count);
    pairs.push((1, x"A5"));
    pairs.push((key => 2, value => x"3C"));
    p := pairs.pop;
    report "pairs " & pairs.dump & " popped " & to_string(p);
    nibbles.push("1010");
    nibbles.push(x"F");
    report "nibbles " & nibbles.dump & " has 1111 " & boolean'image(nibbles.contains("1111"));
    wait;
  end process;
end architecture;
