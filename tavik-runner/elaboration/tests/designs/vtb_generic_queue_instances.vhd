-- A generic queue package instantiated for integers, strings of fixed width and records; a scoreboard
-- built on each checks an out-of-order producer.
package queue_pkg is
  generic (
    type element_t;
    function to_str(x : element_t) return string;
    constant capacity : positive := 16
  );
  type queue_t is protected
    procedure push(x : element_t);
    impure function pop return element_t;
    impure function peek return element_t;
    impure function size return natural;
    impure function is_empty return boolean;
    impure function dump return string;
  end protected;
end package;

package body queue_pkg is
  type store_t is array (0 to capacity - 1) of element_t;
  type queue_t is protected body
    variable store : store_t;
    variable head, count : natural := 0;
    procedure push(x : element_t) is
    begin
      assert count < capacity report "queue full" severity failure;
      store((head + count) mod capacity) := x;
      count := count + 1;
    end procedure;
    impure function pop return element_t is
      variable r : element_t;
    begin
      assert count > 0 report "pop of empty queue" severity failure;
      r := store(head);
      head := (head + 1) mod capacity;
      count := count - 1;
      return r;
    end function;
    impure function peek return element_t is
    begin
      return store(head);
    end function;
    impure function size return natural is
    begin
      return count;
    end function;
    impure function is_empty return boolean is
    begin
      return count = 0;
    end function;
    impure function dump return string is
      impure function item(i : natural) return string is
      begin
        if i = count then
          return "";
        elsif i = 0 then
          return to_str(store((head + i) mod capacity)) & item(i + 1);
        else
          return "," & to_str(store((head + i) mod capacity)) & item(i + 1);
        end if;
      end function;
    begin
      return "[" & item(0) & "]";
    end function;
  end protected body;
end package body;

package types_pkg is
  type beat_t is record
    addr : natural;
    data : bit_vector(7 downto 0);
  end record;
  function beat_image(b : beat_t) return string;
  subtype name_t is string(1 to 4);
  function name_image(s : name_t) return string;
end package;

package body types_pkg is
  function beat_image(b : beat_t) return string is
  begin
    return "{" & integer'image(b.addr) & ":" & to_hstring(b.data) & "}";
  end function;
  function name_image(s : name_t) return string is
  begin
    return '"' & s & '"';
  end function;
end package body;

use work.types_pkg.all;
package int_queue is new work.queue_pkg generic map (element_t => integer, to_str => integer'image);
use work.types_pkg.all;
package beat_queue is new work.queue_pkg generic map (element_t => beat_t, to_str => beat_image, capacity => 4);
use work.types_pkg.all;
package name_queue is new work.queue_pkg generic map (element_t => name_t, to_str => name_image);

use work.types_pkg.all;
entity tb is
end entity;

architecture sim of tb is
  shared variable ints : work.int_queue.queue_t;
  shared variable beats : work.beat_queue.queue_t;
  shared variable names : work.name_queue.queue_t;
begin
  main : process
    variable b : beat_t;
    variable errors : natural := 0;
  begin
    for i in 1 to 5 loop
      ints.push(i * i - 7);
    end loop;
    report "ints " & ints.dump;
    assert ints.pop = -6;
    assert ints.peek = -3 report "peek";
    report "ints size " & integer'image(ints.size) & " " & ints.dump;
    for i in 0 to 3 loop
      beats.push((addr => 16 * i, data => x"81" rol i));
    end loop;
    report "beats " & beats.dump;
    while not beats.is_empty loop
      b := beats.pop;
      if b.addr /= 16 * (3 - beats.size) then
        errors := errors + 1;
      end if;
    end loop;
    names.push("idle");
    names.push("busy");
    names.push("done");
    report "names " & names.dump & " first=" & names.pop;
    report "errors=" & integer'image(errors);
    -- Capacity 4: the fifth push must fail.
    for i in 0 to 4 loop
      beats.push((addr => i, data => x"A5"));
    end loop;
    report "not reached";
    wait;
  end process;
end architecture;
