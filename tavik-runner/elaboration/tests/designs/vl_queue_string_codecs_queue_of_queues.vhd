-- A queue of values encoded into a growing string, with typed push/pop and a queue of queues.
library ieee;
use ieee.std_logic_1164.all;

package codec_pkg is
  function encode(value : integer) return string;
  function decode(code : string) return integer;
  function encode(value : boolean) return string;
  function decode(code : string) return boolean;
  function encode(value : std_ulogic_vector) return string;
  function decode(code : string) return std_ulogic_vector;
  function encode_real(value : real) return string;
  function encode_time(value : time) return string;
end package;

package body codec_pkg is
  function encode(value : integer) return string is
    variable r : string(1 to 4);
    variable v : integer := value;
    variable b : natural;
  begin
    -- Little-endian bytes of the two's complement value.
    for i in 1 to 4 loop
      b := v mod 256;
      r(i) := character'val(b);
      v := (v - b) / 256;
    end loop;
    return r;
  end function;

  function decode(code : string) return integer is
    alias c : string(1 to 4) is code;
    variable r : integer;
  begin
    r := character'pos(c(4));
    if r > 127 then
      r := r - 256;
    end if;
    for i in 3 downto 1 loop
      r := r * 256 + character'pos(c(i));
    end loop;
    return r;
  end function;

  function encode(value : boolean) return string is
  begin
    if value then
      return "T";
    end if;
    return "F";
  end function;

  function decode(code : string) return boolean is
  begin
    return code(code'left) = 'T';
  end function;

  function encode(value : std_ulogic_vector) return string is
    variable r : string(1 to value'length);
    alias v : std_ulogic_vector(1 to value'length) is value;
  begin
    for i in r'range loop
      r(i) := character'val(std_ulogic'pos(v(i)) + character'pos('a'));
    end loop;
    return encode(value'left) & encode(value'right) & encode(boolean'(value'ascending)) & r;
  end function;

  function decode(code : string) return std_ulogic_vector is
    constant l : integer := decode(code(code'left to code'left + 3));
    constant r : integer := decode(code(code'left + 4 to code'left + 7));
    constant asc : boolean := decode(code(code'left + 8 to code'left + 8));
    constant body_c : string(1 to code'length - 9) := code(code'left + 9 to code'right);
    variable up : std_ulogic_vector(l to r);
    variable dn : std_ulogic_vector(l downto r);
  begin
    if asc then
      for i in body_c'range loop
        up(l + i - 1) := std_ulogic'val(character'pos(body_c(i)) - character'pos('a'));
      end loop;
      return up;
    end if;
    for i in body_c'range loop
      dn(l - i + 1) := std_ulogic'val(character'pos(body_c(i)) - character'pos('a'));
    end loop;
    return dn;
  end function;

  function encode_real(value : real) return string is
  begin
    return real'image(value);
  end function;

  function encode_time(value : time) return string is
  begin
    return time'image(value);
  end function;
end package body;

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

library ieee;
use ieee.std_logic_1164.all;
use std.textio.all;
use work.queue_pkg.all;
use work.codec_pkg.all;

entity tb is
end entity;

architecture sim of tb is
begin
  process
    variable l : line;
    constant q : queue_t := new_queue;
    variable inner : queue_t;
    variable sub : queue_t;
    variable i : integer;
    variable v8 : std_ulogic_vector(7 downto 0);
    variable v5 : std_ulogic_vector(1 to 5);
    variable r : real;
    variable t : time;
  begin
    for k in integer'(-3) to 3 loop
      push(q, k * 1000003);
    end loop;
    push(q, integer'low);
    push(q, integer'high);
    push(q, true);
    push(q, false);
    push(q, character'val(0));
    push(q, 'z');
    push(q, std_ulogic_vector'("UX01ZWLH-"));
    push(q, std_ulogic_vector'(x"a5"));
    v5 := "01-ZL";
    push(q, v5);
    push(q, 3.25);
    push(q, -1.0e-3);
    push(q, 17 ns);
    push(q, 1234567 fs);
    push(q, string'(""));
    push(q, string'("with, comma"));
    write(l, string'("length=") & integer'image(length(q)) & " tag=" & peek_tag(q));
    writeline(output, l);
    for k in 1 to 9 loop
      i := pop(q);
      write(l, integer'image(i) & " ");
    end loop;
    writeline(output, l);
    write(l, boolean'image(pop(q)) & " " & boolean'image(pop(q)));
    writeline(output, l);
    write(l, integer'image(character'pos(pop(q))) & " " & character'(pop(q)));
    writeline(output, l);
    write(l, to_string(std_ulogic_vector'(pop(q))));
    writeline(output, l);
    v8 := pop(q);
    write(l, to_hstring(v8) & " ");
    v5 := pop(q);
    write(l, to_string(v5));
    writeline(output, l);
    r := pop(q);
    write(l, real'image(r) & " ");
    r := pop(q);
    write(l, real'image(r));
    writeline(output, l);
    t := pop(q);
    write(l, time'image(t) & " ");
    t := pop(q);
    write(l, time'image(t));
    writeline(output, l);
    write(l, "'" & string'(pop(q)) & "' '" & string'(pop(q)) & "' left=" & integer'image(length(q)));
    writeline(output, l);

    -- A queue of queues: each inner queue holds i values.
    for k in 1 to 4 loop
      inner := new_queue;
      for j in 1 to k loop
        push(inner, k * 10 + j);
      end loop;
      push(inner, "q" & integer'image(k));
      push(q, inner);
    end loop;
    while length(q) > 0 loop
      sub := pop(q);
      write(l, "queue " & integer'image(sub.id) & ":");
      while peek_tag(sub) = 'i' loop
        write(l, " " & integer'image(pop(sub)));
      end loop;
      write(l, " " & string'(pop(sub)));
      writeline(output, l);
    end loop;

    push(q, 16#44434241#);
    report "pop of a wrong type";
    write(l, string'(pop(q)));
    writeline(output, l);
    report "pop of an empty queue";
    i := pop(q);
    wait;
  end process;
end architecture;
