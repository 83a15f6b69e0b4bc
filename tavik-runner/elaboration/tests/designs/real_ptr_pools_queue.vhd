-- Pointer pools in the style of the widely used support libraries: strings and integer vectors held
-- behind access types in a growable table inside a protected type, referenced by integer handles
-- kept in records; resizing with copies, a queue built on top of it that pushes and pops typed
-- values encoded as strings, and 'image/'value round trips.
library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;

package ptr_pool_pkg is
  type string_ptr_t is record
    ref : integer;
  end record;
  constant null_string_ptr : string_ptr_t := (ref => -1);

  type pool_t is protected
    impure function new_string(value : string := "") return string_ptr_t;
    procedure set(ptr : string_ptr_t; value : string);
    procedure append(ptr : string_ptr_t; value : string);
    impure function get(ptr : string_ptr_t) return string;
    impure function length(ptr : string_ptr_t) return natural;
    procedure free(ptr : string_ptr_t);
    impure function live return natural;
  end protected;
  shared variable pool : pool_t;

  type queue_t is record
    data : string_ptr_t;
    head : string_ptr_t;
  end record;
  impure function new_queue return queue_t;
  procedure push(q : queue_t; value : string);
  procedure push(q : queue_t; value : integer);
  procedure push(q : queue_t; value : std_logic_vector);
  impure function pop(q : queue_t) return string;
  impure function pop_integer(q : queue_t) return integer;
  impure function pop_slv(q : queue_t) return std_logic_vector;
  impure function is_empty(q : queue_t) return boolean;
end package;

package body ptr_pool_pkg is
  type string_access_t is access string;
  type string_access_vector_t is array (natural range <>) of string_access_t;
  type string_access_vector_access_t is access string_access_vector_t;

  type pool_t is protected body
    variable table : string_access_vector_access_t := new string_access_vector_t'(0 to 1 => null);
    variable count : natural := 0;

    impure function new_string(value : string := "") return string_ptr_t is
      variable bigger : string_access_vector_access_t;
      variable slot : integer := -1;
    begin
      for i in table'range loop
        if table(i) = null then
          slot := i;
          exit;
        end if;
      end loop;
      if slot < 0 then
        slot := table'length;
        bigger := new string_access_vector_t(0 to 2 * table'length - 1);
        bigger(table'range) := table.all;
        deallocate(table);
        table := bigger;
      end if;
      table(slot) := new string'(value);
      count := count + 1;
      return (ref => slot);
    end function;

    procedure set(ptr : string_ptr_t; value : string) is
    begin
      deallocate(table(ptr.ref));
      table(ptr.ref) := new string'(value);
    end procedure;

    procedure append(ptr : string_ptr_t; value : string) is
      variable old : string_access_t := table(ptr.ref);
    begin
      table(ptr.ref) := new string'(old.all & value);
      deallocate(old);
    end procedure;

    impure function get(ptr : string_ptr_t) return string is
    begin
      return table(ptr.ref).all;
    end function;

    impure function length(ptr : string_ptr_t) return natural is
    begin
      return table(ptr.ref)'length;
    end function;

    procedure free(ptr : string_ptr_t) is
    begin
      deallocate(table(ptr.ref));
      count := count - 1;
    end procedure;

    impure function live return natural is
    begin
      return count;
    end function;
  end protected body;

  impure function new_queue return queue_t is
  begin
    return (data => pool.new_string, head => pool.new_string("1"));
  end function;

  procedure push(q : queue_t; value : string) is
  begin
    pool.append(q.data, integer'image(value'length) & ":" & value);
  end procedure;

  procedure push(q : queue_t; value : integer) is
  begin
    push(q, integer'image(value));
  end procedure;

  procedure push(q : queue_t; value : std_logic_vector) is
  begin
    push(q, to_string(value));
  end procedure;

  impure function pop(q : queue_t) return string is
    constant all_data : string := pool.get(q.data);
    constant head : positive := integer'value(pool.get(q.head));
    variable colon : natural := head;
    variable size : natural;
  begin
    while all_data(colon) /= ':' loop
      colon := colon + 1;
    end loop;
    size := integer'value(all_data(head to colon - 1));
    pool.set(q.head, integer'image(colon + 1 + size));
    return all_data(colon + 1 to colon + size);
  end function;

  impure function pop_integer(q : queue_t) return integer is
  begin
    return integer'value(pop(q));
  end function;

  impure function pop_slv(q : queue_t) return std_logic_vector is
    constant image : string := pop(q);
    variable result : std_logic_vector(image'length - 1 downto 0);
  begin
    for i in image'range loop
      result(image'high - i) := std_logic'value("'" & image(i) & "'");
    end loop;
    return result;
  end function;

  impure function is_empty(q : queue_t) return boolean is
  begin
    return integer'value(pool.get(q.head)) > pool.length(q.data);
  end function;
end package body;

library ieee;
use ieee.std_logic_1164.all;
use work.ptr_pool_pkg.all;

entity tb is
end entity;

architecture test of tb is
begin
  process
    variable names : string_ptr_t;
    variable q : queue_t;
    variable many : string_ptr_t;
  begin
    names := pool.new_string("alpha");
    pool.append(names, ", beta");
    report "names '" & pool.get(names) & "' length " & integer'image(pool.length(names));
    for i in 1 to 5 loop
      many := pool.new_string("item" & integer'image(i));
    end loop;
    report "live strings " & integer'image(pool.live) & " last " & pool.get(many);
    pool.free(many);
    report "after free " & integer'image(pool.live);
    q := new_queue;
    push(q, 42);
    push(q, string'("hello, world"));
    push(q, std_logic_vector'("01XZ-1"));
    push(q, -7);
    push(q, string'(""));
    report "queue data " & pool.get(q.data);
    report "pop " & integer'image(pop_integer(q));
    report "pop '" & pop(q) & "'";
    report "pop slv " & to_string(pop_slv(q));
    report "pop " & integer'image(pop_integer(q)) & " then '" & pop(q) & "' empty " & boolean'image(is_empty(q));
    wait;
  end process;
end architecture;
