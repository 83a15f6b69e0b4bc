-- A VUnit-style queue of typed values kept as characters in a protected store of access buffers: push and
-- pop overloads told apart by parameter and result types, and aliases with signatures naming each one.
library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;

package queue_pkg is
  type queue_t is record
    p_id : natural;
  end record;
  constant null_queue : queue_t := (p_id => 0);
  impure function new_queue return queue_t;
  procedure push (queue : queue_t; value : integer);
  procedure push (queue : queue_t; value : character);
  procedure push (queue : queue_t; value : boolean);
  procedure push (queue : queue_t; value : std_ulogic_vector);
  procedure push (queue : queue_t; value : string);
  impure function pop (queue : queue_t) return integer;
  impure function pop (queue : queue_t) return character;
  impure function pop (queue : queue_t) return boolean;
  impure function pop (queue : queue_t) return std_ulogic_vector;
  impure function pop (queue : queue_t) return string;
  impure function length (queue : queue_t) return natural;
  alias push_integer is push [queue_t, integer];
  alias pop_integer is pop [queue_t return integer];
  alias push_string is push [queue_t, string];
  alias pop_string is pop [queue_t return string];
  alias push_std_ulogic_vector is push [queue_t, std_ulogic_vector];
  alias pop_std_ulogic_vector is pop [queue_t return std_ulogic_vector];
end package;

package body queue_pkg is
  type char_store_t is protected
    impure function new_id return natural;
    procedure put (id : natural; c : character);
    impure function get (id : natural) return character;
    impure function size (id : natural) return natural;
  end protected;

  type char_store_t is protected body
    type buffer_t is array (natural range <>) of character;
    type buffer_ptr_t is access buffer_t;
    type queue_state_t is record
      data : buffer_ptr_t;
      head, tail : natural;
    end record;
    type states_t is array (1 to 16) of queue_state_t;
    variable states : states_t;
    variable used : natural := 0;

    impure function new_id return natural is
    begin
      used := used + 1;
      states(used) := (new buffer_t(0 to 255), 0, 0);
      return used;
    end function;

    procedure put (id : natural; c : character) is
    begin
      states(id).data(states(id).tail) := c;
      states(id).tail := states(id).tail + 1;
    end procedure;

    impure function get (id : natural) return character is
      constant c : character := states(id).data(states(id).head);
    begin
      states(id).head := states(id).head + 1;
      return c;
    end function;

    impure function size (id : natural) return natural is
    begin
      return states(id).tail - states(id).head;
    end function;
  end protected body;

  shared variable store : char_store_t;

  impure function new_queue return queue_t is
  begin
    return (p_id => store.new_id);
  end function;

  procedure push (queue : queue_t; value : character) is
  begin
    store.put(queue.p_id, value);
  end procedure;

  impure function pop (queue : queue_t) return character is
  begin
    return store.get(queue.p_id);
  end function;

  procedure push (queue : queue_t; value : integer) is
    constant image : string := integer'image(value);
  begin
    push(queue, character'val(image'length));
    for i in image'range loop
      push(queue, image(i));
    end loop;
  end procedure;

  impure function pop (queue : queue_t) return integer is
    constant len : natural := character'pos(character'(pop(queue)));
    variable image : string(1 to len);
  begin
    for i in image'range loop
      image(i) := pop(queue);
    end loop;
    return integer'value(image);
  end function;

  procedure push (queue : queue_t; value : boolean) is
  begin
    if value then push(queue, 'T'); else push(queue, 'F'); end if;
  end procedure;

  impure function pop (queue : queue_t) return boolean is
  begin
    return character'(pop(queue)) = 'T';
  end function;

  procedure push (queue : queue_t; value : string) is
  begin
    push(queue, value'length);
    for i in value'range loop
      push(queue, value(i));
    end loop;
  end procedure;

  impure function pop (queue : queue_t) return string is
    constant len : natural := pop(queue);
    variable result : string(1 to len);
  begin
    for i in result'range loop
      result(i) := pop(queue);
    end loop;
    return result;
  end function;

  procedure push (queue : queue_t; value : std_ulogic_vector) is
  begin
    push(queue, to_string(value));
  end procedure;

  impure function pop (queue : queue_t) return std_ulogic_vector is
    constant image : string := pop(queue);
    variable result : std_ulogic_vector(image'length - 1 downto 0);
  begin
    for i in image'range loop
      result(image'length - i) := std_ulogic'value("'" & image(i) & "'");
    end loop;
    return result;
  end function;

  impure function length (queue : queue_t) return natural is
  begin
    return store.size(queue.p_id);
  end function;
end package body;

library ieee;
use ieee.std_logic_1164.all;
use work.queue_pkg.all;

entity tb is
end entity;

architecture sim of tb is
begin
  process
    variable q : queue_t := new_queue;
    variable n : integer;
    variable b : boolean;
  begin
    push_integer(q, -42);
    push(q, true);
    push_string(q, "hello");
    push_std_ulogic_vector(q, std_ulogic_vector'("10XZ"));
    push(q, 17);
    n := pop_integer(q);
    b := pop(q);
    report "int " & integer'image(n) & " bool " & boolean'image(b);
    report "str " & pop_string(q) & " slv " & to_string(pop_std_ulogic_vector(q));
    n := pop(q);
    report "last " & integer'image(n) & " left " & integer'image(length(q));
    wait;
  end process;
end architecture;
