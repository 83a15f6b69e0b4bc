library ieee;
use ieee.std_logic_1164.all;
use work.codec_pkg.all;

package queue_pkg is
  type queue_t is record
    id : natural;
  end record;

  -- The bytes of every queue, one growing string per queue.
  type queue_pool_t is protected
    impure function new_queue return natural;
    procedure push_byte(id : natural; c : character);
    impure function pop_bytes(id : natural; n : natural) return string;
    impure function length(id : natural) return natural;
    impure function peek(id : natural) return character;
    procedure flush(id : natural);
  end protected;
  shared variable pool : queue_pool_t;

  impure function new_queue return queue_t;
  procedure push(q : queue_t; value : integer);
  impure function pop(q : queue_t) return integer;
  procedure push(q : queue_t; value : boolean);
  impure function pop(q : queue_t) return boolean;
  procedure push(q : queue_t; value : character);
  impure function pop(q : queue_t) return character;
  procedure push(q : queue_t; value : std_ulogic_vector);
  impure function pop(q : queue_t) return std_ulogic_vector;
  procedure push(q : queue_t; value : real);
  impure function pop(q : queue_t) return real;
  procedure push(q : queue_t; value : time);
  impure function pop(q : queue_t) return time;
  procedure push(q : queue_t; value : string);
  impure function pop(q : queue_t) return string;
  procedure push(q : queue_t; value : queue_t);
  impure function pop(q : queue_t) return queue_t;
  impure function length(q : queue_t) return natural;
  impure function peek_tag(q : queue_t) return character;
end package;

package body queue_pkg is
  type queue_pool_t is protected body
    type string_access is access string;
    type string_access_vector is array (natural range <>) of string_access;
    type sav_access is access string_access_vector;
    variable data : sav_access := new string_access_vector(0 to 0);
    variable heads, tails : integer_vector(0 to 15);
    variable count : natural := 0;

    impure function new_queue return natural is
      variable old : sav_access;
    begin
      if count > data'high then
        old := data;
        data := new string_access_vector(0 to 2 * old'length - 1);
        data(old'range) := old.all;
        deallocate(old);
      end if;
      data(count) := new string(1 to 2);
      heads(count) := 1;
      tails(count) := 1;
      count := count + 1;
      return count - 1;
    end function;

    procedure push_byte(id : natural; c : character) is
      variable old : string_access;
      variable h : positive := heads(id);
      variable t : positive := tails(id);
    begin
      if t > data(id)'length then
        old := data(id);
        data(id) := new string(1 to 2 * old'length);
        data(id)(1 to t - h) := old(h to t - 1);
        t := t - h + 1;
        heads(id) := 1;
        deallocate(old);
      end if;
      data(id)(t) := c;
      tails(id) := t + 1;
    end procedure;

    impure function pop_bytes(id : natural; n : natural) return string is
      constant h : positive := heads(id);
      variable r : string(1 to n);
    begin
      assert tails(id) - h >= n report "queue " & integer'image(id) & " underflow" severity failure;
      heads(id) := h + n;
      r := data(id)(h to h + n - 1);
      return r;
    end function;

    impure function length(id : natural) return natural is
    begin
      return tails(id) - heads(id);
    end function;

    impure function peek(id : natural) return character is
    begin
      return data(id)(heads(id));
    end function;

    procedure flush(id : natural) is
    begin
      heads(id) := 1;
      tails(id) := 1;
    end procedure;
  end protected body;

  impure function new_queue return queue_t is
  begin
    return (id => pool.new_queue);
  end function;

  procedure push_raw(q : queue_t; tag : character; code : string) is
    constant n : string := encode(code'length);
  begin
    pool.push_byte(q.id, tag);
    for i in n'range loop
      pool.push_byte(q.id, n(i));
    end loop;
    for i in code'range loop
      pool.push_byte(q.id, code(i));
    end loop;
  end procedure;

  impure function pop_raw(q : queue_t; tag : character) return string is
    constant t : string(1 to 1) := pool.pop_bytes(q.id, 1);
    constant n : integer := decode(pool.pop_bytes(q.id, 4));
  begin
    assert t(1) = tag report "type mismatch: expected " & tag & " got " & t(1) severity error;
    return pool.pop_bytes(q.id, n);
  end function;

  procedure push(q : queue_t; value : integer) is begin push_raw(q, 'i', encode(value)); end procedure;
  impure function pop(q : queue_t) return integer is begin return decode(pop_raw(q, 'i')); end function;
  procedure push(q : queue_t; value : boolean) is begin push_raw(q, 'b', encode(value)); end procedure;
  impure function pop(q : queue_t) return boolean is begin return decode(pop_raw(q, 'b')); end function;
  procedure push(q : queue_t; value : character) is begin push_raw(q, 'c', (1 => value)); end procedure;
  impure function pop(q : queue_t) return character is
    constant s : string := pop_raw(q, 'c');
  begin
    return s(s'left);
  end function;
  procedure push(q : queue_t; value : std_ulogic_vector) is begin push_raw(q, 'v', encode(value)); end procedure;
  impure function pop(q : queue_t) return std_ulogic_vector is begin return decode(pop_raw(q, 'v')); end function;
  procedure push(q : queue_t; value : real) is begin push_raw(q, 'r', encode_real(value)); end procedure;
  impure function pop(q : queue_t) return real is begin return real'value(pop_raw(q, 'r')); end function;
  procedure push(q : queue_t; value : time) is begin push_raw(q, 't', encode_time(value)); end procedure;
  impure function pop(q : queue_t) return time is begin return time'value(pop_raw(q, 't')); end function;
  procedure push(q : queue_t; value : string) is begin push_raw(q, 's', value); end procedure;
  impure function pop(q : queue_t) return string is begin return pop_raw(q, 's'); end function;
  procedure push(q : queue_t; value : queue_t) is begin push_raw(q, 'q', encode(value.id)); end procedure;
  impure function pop(q : queue_t) return queue_t is begin return (id => decode(pop_raw(q, 'q'))); end function;

  impure function length(q : queue_t) return natural is
  begin
    return pool.length(q.id);
  end function;

  impure function peek_tag(q : queue_t) return character is
  begin
    return pool.peek(q.id);
  end function;
end package body;
