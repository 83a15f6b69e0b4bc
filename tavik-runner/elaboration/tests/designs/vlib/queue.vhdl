-- Handles to strings kept in one store, and queues of typed values encoded as characters.
library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;

package queue_pkg is
  type ptr_t is record
    ref : integer;
  end record;
  constant NULL_PTR : ptr_t := (ref => -1);

  impure function new_ptr(init : string := "") return ptr_t;
  procedure free(ptr : inout ptr_t);
  impure function length(ptr : ptr_t) return natural;
  impure function get(ptr : ptr_t; index : positive) return character;
  procedure set(ptr : ptr_t; index : positive; value : character);
  procedure resize(ptr : ptr_t; size : natural; drop : natural := 0);
  impure function to_string(ptr : ptr_t) return string;
  impure function live_ptrs return natural;

  type queue_t is record
    p_meta : ptr_t;
    p_data : ptr_t;
  end record;
  constant NULL_QUEUE : queue_t := (NULL_PTR, NULL_PTR);

  impure function new_queue return queue_t;
  procedure free(q : inout queue_t);
  impure function is_empty(q : queue_t) return boolean;
  impure function queue_length(q : queue_t) return natural;
  procedure push(q : queue_t; value : integer);
  impure function pop(q : queue_t) return integer;
  procedure push(q : queue_t; value : std_logic_vector);
  impure function pop(q : queue_t) return std_logic_vector;
  procedure push(q : queue_t; value : string);
  impure function pop(q : queue_t) return string;
  procedure push(q : queue_t; value : boolean);
  impure function pop(q : queue_t) return boolean;
  procedure push(q : queue_t; value : time);
  impure function pop(q : queue_t) return time;
  procedure push(q : queue_t; value : real);
  impure function pop(q : queue_t) return real;
end package;

package body queue_pkg is
  type string_access is access string;
  type string_access_vector is array (natural range <>) of string_access;
  type string_access_vector_access is access string_access_vector;

  type store_t is protected
    impure function alloc(init : string) return integer;
    procedure drop_slot(ref : integer);
    impure function len(ref : integer) return natural;
    impure function char_at(ref : integer; index : positive) return character;
    procedure put(ref : integer; index : positive; value : character);
    procedure reshape(ref : integer; size : natural; drop : natural);
    impure function whole(ref : integer) return string;
    impure function live return natural;
  end protected;

  type store_t is protected body
    variable slots : string_access_vector_access := null;
    variable used : natural := 0;
    variable n_live : natural := 0;

    impure function alloc(init : string) return integer is
      variable grown : string_access_vector_access;
    begin
      if slots = null then
        slots := new string_access_vector(0 to 7);
      elsif used > slots'high then
        grown := new string_access_vector(0 to slots'length * 2 - 1);
        for i in slots'range loop
          grown(i) := slots(i);
        end loop;
        deallocate(slots);
        slots := grown;
      end if;
      slots(used) := new string(1 to init'length);
      slots(used).all := init;
      used := used + 1;
      n_live := n_live + 1;
      return used - 1;
    end function;

    procedure drop_slot(ref : integer) is
    begin
      if slots(ref) /= null then
        deallocate(slots(ref));
        n_live := n_live - 1;
      end if;
    end procedure;

    impure function len(ref : integer) return natural is
    begin
      return slots(ref)'length;
    end function;

    impure function char_at(ref : integer; index : positive) return character is
    begin
      return slots(ref)(index);
    end function;

    procedure put(ref : integer; index : positive; value : character) is
    begin
      slots(ref)(index) := value;
    end procedure;

    procedure reshape(ref : integer; size : natural; drop : natural) is
      variable old : string_access := slots(ref);
      variable keep : natural;
    begin
      slots(ref) := new string'(1 to size => NUL);
      keep := old'length - drop;
      if keep > size then
        keep := size;
      end if;
      if keep > 0 then
        slots(ref)(1 to keep) := old(drop + 1 to drop + keep);
      end if;
      deallocate(old);
    end procedure;

    impure function whole(ref : integer) return string is
    begin
      return slots(ref).all;
    end function;

    impure function live return natural is
    begin
      return n_live;
    end function;
  end protected body;

  shared variable store : store_t;

  impure function new_ptr(init : string := "") return ptr_t is
  begin
    return (ref => store.alloc(init));
  end function;

  procedure free(ptr : inout ptr_t) is
  begin
    store.drop_slot(ptr.ref);
    ptr := NULL_PTR;
  end procedure;

  impure function length(ptr : ptr_t) return natural is
  begin
    return store.len(ptr.ref);
  end function;

  impure function get(ptr : ptr_t; index : positive) return character is
  begin
    return store.char_at(ptr.ref, index);
  end function;

  procedure set(ptr : ptr_t; index : positive; value : character) is
  begin
    store.put(ptr.ref, index, value);
  end procedure;

  procedure resize(ptr : ptr_t; size : natural; drop : natural := 0) is
  begin
    store.reshape(ptr.ref, size, drop);
  end procedure;

  impure function to_string(ptr : ptr_t) return string is
  begin
    return store.whole(ptr.ref);
  end function;

  impure function live_ptrs return natural is
  begin
    return store.live;
  end function;

  -- meta holds the head and tail offsets as four characters each
  function encode_nat(v : natural) return string is
    variable r : string(1 to 4);
    variable x : natural := v;
  begin
    for i in 4 downto 1 loop
      r(i) := character'val(x mod 256);
      x := x / 256;
    end loop;
    return r;
  end function;

  function decode_nat(s : string) return natural is
    variable r : natural := 0;
  begin
    for i in s'range loop
      r := r * 256 + character'pos(s(i));
    end loop;
    return r;
  end function;

  impure function get_meta(q : queue_t; which : natural) return natural is
    variable s : string(1 to 4);
  begin
    for i in 1 to 4 loop
      s(i) := get(q.p_meta, which * 4 + i);
    end loop;
    return decode_nat(s);
  end function;

  procedure set_meta(q : queue_t; which : natural; v : natural) is
    constant s : string(1 to 4) := encode_nat(v);
  begin
    for i in 1 to 4 loop
      set(q.p_meta, which * 4 + i, s(i));
    end loop;
  end procedure;

  impure function new_queue return queue_t is
  begin
    return (p_meta => new_ptr(encode_nat(0) & encode_nat(0)), p_data => new_ptr(""));
  end function;

  procedure free(q : inout queue_t) is
  begin
    free(q.p_meta);
    free(q.p_data);
  end procedure;

  impure function queue_length(q : queue_t) return natural is
  begin
    return get_meta(q, 1) - get_meta(q, 0);
  end function;

  impure function is_empty(q : queue_t) return boolean is
  begin
    return queue_length(q) = 0;
  end function;

  procedure push_char(q : queue_t; c : character) is
    variable tail : natural := get_meta(q, 1);
    variable head : natural := get_meta(q, 0);
  begin
    if tail >= length(q.p_data) then
      -- drop what was popped and double the room
      resize(q.p_data, 2 * (tail - head) + 8, head);
      tail := tail - head;
      head := 0;
      set_meta(q, 0, head);
    end if;
    set(q.p_data, tail + 1, c);
    set_meta(q, 1, tail + 1);
  end procedure;

  impure function pop_char(q : queue_t) return character is
    constant head : natural := get_meta(q, 0);
  begin
    assert head < get_meta(q, 1) report "pop from an empty queue" severity failure;
    set_meta(q, 0, head + 1);
    return get(q.p_data, head + 1);
  end function;

  procedure push_raw(q : queue_t; tag : character; s : string) is
    constant n_s : string(1 to 4) := encode_nat(s'length);
  begin
    push_char(q, tag);
    for i in n_s'range loop
      push_char(q, n_s(i));
    end loop;
    for i in s'range loop
      push_char(q, s(i));
    end loop;
  end procedure;

  impure function pop_len(q : queue_t) return natural is
    variable n_s : string(1 to 4);
  begin
    for i in 1 to 4 loop
      n_s(i) := pop_char(q);
    end loop;
    return decode_nat(n_s);
  end function;

  impure function pop_raw(q : queue_t; tag : character) return string is
    constant got : character := pop_char(q);
    constant n : natural := pop_len(q);
    variable r : string(1 to n);
  begin
    assert got = tag report "queue holds a " & got & " where a " & tag & " was popped" severity failure;
    for i in r'range loop
      r(i) := pop_char(q);
    end loop;
    return r;
  end function;

  procedure push(q : queue_t; value : integer) is
  begin
    push_raw(q, 'i', integer'image(value));
  end procedure;

  impure function pop(q : queue_t) return integer is
  begin
    return integer'value(pop_raw(q, 'i'));
  end function;

  procedure push(q : queue_t; value : std_logic_vector) is
    variable s : string(1 to value'length);
    variable k : positive := 1;
  begin
    for i in value'range loop
      s(k) := std_ulogic'image(value(i))(2);
      k := k + 1;
    end loop;
    push_raw(q, 'v', s);
  end procedure;

  impure function pop(q : queue_t) return std_logic_vector is
    constant s : string := pop_raw(q, 'v');
    variable r : std_logic_vector(s'length - 1 downto 0);
  begin
    for i in s'range loop
      r(s'length - i) := std_ulogic'value("'" & s(i) & "'");
    end loop;
    return r;
  end function;

  procedure push(q : queue_t; value : string) is
  begin
    push_raw(q, 's', value);
  end procedure;

  impure function pop(q : queue_t) return string is
  begin
    return pop_raw(q, 's');
  end function;

  procedure push(q : queue_t; value : boolean) is
  begin
    push_raw(q, 'b', boolean'image(value));
  end procedure;

  impure function pop(q : queue_t) return boolean is
  begin
    return boolean'value(pop_raw(q, 'b'));
  end function;

  procedure push(q : queue_t; value : time) is
  begin
    push_raw(q, 't', time'image(value));
  end procedure;

  impure function pop(q : queue_t) return time is
  begin
    return time'value(pop_raw(q, 't'));
  end function;

  procedure push(q : queue_t; value : real) is
  begin
    push_raw(q, 'r', real'image(value));
  end procedure;

  impure function pop(q : queue_t) return real is
  begin
    return real'value(pop_raw(q, 'r'));
  end function;
end package body;
