-- VUnit-style message queues: values are encoded into strings by overloaded `encode`
-- functions and decoded by `decode` functions told apart only by their result type; a queue
-- is a record holding an index into a protected pool of string buffers; `push_*`/`pop_*`
-- procedures and functions for each type, with `pop` overloaded on its result type.
library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;

package qc2_codec_pkg is
  subtype code_t is string;
  function encode (data : integer) return code_t;
  function encode (data : boolean) return code_t;
  function encode (data : character) return code_t;
  function encode (data : std_ulogic) return code_t;
  function encode (data : std_ulogic_vector) return code_t;
  function encode (data : time) return code_t;
  function encode (data : real) return code_t;
  function decode (code : code_t) return integer;
  function decode (code : code_t) return boolean;
  function decode (code : code_t) return character;
  function decode (code : code_t) return std_ulogic;
  function decode (code : code_t) return std_ulogic_vector;
  function decode (code : code_t) return time;
  function code_length (data : integer) return positive;
  constant INTEGER_CODE_LENGTH : positive := 11;
end package;

package body qc2_codec_pkg is
  function code_length (data : integer) return positive is
  begin
    return INTEGER_CODE_LENGTH;
  end function;

  function encode (data : integer) return code_t is
    constant img : string := integer'image(data);
    variable code : string(1 to INTEGER_CODE_LENGTH) := (others => ' ');
  begin
    code(code'right - img'length + 1 to code'right) := img;
    return code;
  end function;

  function encode (data : boolean) return code_t is
  begin
    if data then
      return "T";
    end if;
    return "F";
  end function;

  function encode (data : character) return code_t is
  begin
    return (1 => data);
  end function;

  function encode (data : std_ulogic) return code_t is
    constant img : string := std_ulogic'image(data);
  begin
    return (1 => img(2));
  end function;

  function encode (data : std_ulogic_vector) return code_t is
  begin
    return encode(data'length) & to_string(data);
  end function;

  function encode (data : time) return code_t is
  begin
    return encode(integer(data / 1 ps));
  end function;

  function encode (data : real) return code_t is
  begin
    return to_string(data, "%20.6e");
  end function;

  function decode (code : code_t) return integer is
  begin
    return integer'value(code);
  end function;

  function decode (code : code_t) return boolean is
  begin
    return code(code'left) = 'T';
  end function;

  function decode (code : code_t) return character is
  begin
    return code(code'left);
  end function;

  function decode (code : code_t) return std_ulogic is
  begin
    return std_ulogic'value("'" & code(code'left) & "'");
  end function;

  function decode (code : code_t) return std_ulogic_vector is
    constant len : natural := decode(code(code'left to code'left + INTEGER_CODE_LENGTH - 1));
    variable result : std_ulogic_vector(len - 1 downto 0);
    constant bits : string(1 to len) := code(code'left + INTEGER_CODE_LENGTH to code'right);
  begin
    for i in bits'range loop
      result(len - i) := decode(bits(i to i));
    end loop;
    return result;
  end function;

  function decode (code : code_t) return time is
    constant ps_count : integer := decode(code);
  begin
    return ps_count * 1 ps;
  end function;
end package body;

library ieee;
use ieee.std_logic_1164.all;
use work.qc2_codec_pkg.all;

package qc2_queue_pkg is
  type queue_t is record
    p_id : integer;
  end record;
  constant null_queue : queue_t := (p_id => -1);
  type queue_vec_t is array (natural range <>) of queue_t;

  impure function new_queue return queue_t;
  impure function length (queue : queue_t) return natural;
  impure function is_empty (queue : queue_t) return boolean;
  procedure flush (queue : queue_t);

  procedure push (queue : queue_t; value : integer);
  procedure push (queue : queue_t; value : boolean);
  procedure push (queue : queue_t; value : character);
  procedure push (queue : queue_t; value : std_ulogic_vector);
  procedure push (queue : queue_t; value : time);
  procedure push_string (queue : queue_t; value : string);
  impure function pop (queue : queue_t) return integer;
  impure function pop (queue : queue_t) return boolean;
  impure function pop (queue : queue_t) return character;
  impure function pop (queue : queue_t) return std_ulogic_vector;
  impure function pop (queue : queue_t) return time;
  impure function pop_string (queue : queue_t) return string;
  alias push_integer is push [queue_t, integer];
  alias pop_integer is pop [queue_t return integer];
  alias push_std_ulogic_vector is push [queue_t, std_ulogic_vector];
  alias pop_std_ulogic_vector is pop [queue_t return std_ulogic_vector];
end package;

package body qc2_queue_pkg is
  type string_ptr is access string;
  type string_ptr_array is array (natural range <>) of string_ptr;
  type string_ptr_array_ptr is access string_ptr_array;

  type pool_t is protected
    impure function new_id return natural;
    procedure append (id : natural; code : string);
    impure function take (id : natural; len : natural) return string;
    impure function length (id : natural) return natural;
    procedure clear (id : natural);
  end protected;

  type pool_t is protected body
    variable buffers : string_ptr_array_ptr := new string_ptr_array(0 to 3);
    variable used : natural := 0;

    impure function new_id return natural is
      variable grown : string_ptr_array_ptr;
    begin
      if used > buffers'high then
        grown := new string_ptr_array(0 to 2 * buffers'length - 1);
        grown(buffers'range) := buffers.all;
        deallocate(buffers);
        buffers := grown;
      end if;
      buffers(used) := new string'("");
      used := used + 1;
      return used - 1;
    end function;

    procedure append (id : natural; code : string) is
      variable old : string_ptr := buffers(id);
    begin
      buffers(id) := new string'(old.all & code);
      deallocate(old);
    end procedure;

    impure function take (id : natural; len : natural) return string is
      variable old : string_ptr := buffers(id);
      constant head : string(1 to len) := old(1 to len);
    begin
      buffers(id) := new string'(old(len + 1 to old'length));
      deallocate(old);
      return head;
    end function;

    impure function length (id : natural) return natural is
    begin
      return buffers(id)'length;
    end function;

    procedure clear (id : natural) is
    begin
      deallocate(buffers(id));
      buffers(id) := new string'("");
    end procedure;
  end protected body;

  shared variable pool : pool_t;

  impure function new_queue return queue_t is
  begin
    return (p_id => pool.new_id);
  end function;

  impure function length (queue : queue_t) return natural is
  begin
    return pool.length(queue.p_id);
  end function;

  impure function is_empty (queue : queue_t) return boolean is
  begin
    return length(queue) = 0;
  end function;

  procedure flush (queue : queue_t) is
  begin
    pool.clear(queue.p_id);
  end procedure;

  procedure push_code (queue : queue_t; code : string) is
  begin
    pool.append(queue.p_id, encode(code'length) & code);
  end procedure;

  impure function pop_code (queue : queue_t) return string is
    constant len : natural := decode(pool.take(queue.p_id, INTEGER_CODE_LENGTH));
  begin
    return pool.take(queue.p_id, len);
  end function;

  procedure push (queue : queue_t; value : integer) is
  begin
    push_code(queue, encode(value));
  end procedure;

  procedure push (queue : queue_t; value : boolean) is
  begin
    push_code(queue, encode(value));
  end procedure;

  procedure push (queue : queue_t; value : character) is
  begin
    push_code(queue, encode(value));
  end procedure;

  procedure push (queue : queue_t; value : std_ulogic_vector) is
  begin
    push_code(queue, encode(value));
  end procedure;

  procedure push (queue : queue_t; value : time) is
  begin
    push_code(queue, encode(value));
  end procedure;

  procedure push_string (queue : queue_t; value : string) is
  begin
    push_code(queue, value);
  end procedure;

  impure function pop (queue : queue_t) return integer is
  begin
    return decode(pop_code(queue));
  end function;

  impure function pop (queue : queue_t) return boolean is
  begin
    return decode(pop_code(queue));
  end function;

  impure function pop (queue : queue_t) return character is
  begin
    return decode(pop_code(queue));
  end function;

  impure function pop (queue : queue_t) return std_ulogic_vector is
  begin
    return decode(pop_code(queue));
  end function;

  impure function pop (queue : queue_t) return time is
  begin
    return decode(pop_code(queue));
  end function;

  impure function pop_string (queue : queue_t) return string is
  begin
    return pop_code(queue);
  end function;
end package body;

library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
use work.qc2_codec_pkg.all;
use work.qc2_queue_pkg.all;

entity tb2_queue_codec is
end entity;

architecture tb of tb2_queue_codec is
begin
  main : process is
    variable queue : queue_t := new_queue;
    variable queues : queue_vec_t(0 to 1) := (new_queue, new_queue);
    variable i : integer;
    variable b : boolean;
    variable c : character;
    variable t : time;
    variable v : std_ulogic_vector(7 downto 0);
    constant word : std_ulogic_vector := x"5A";
  begin
    push(queue, 17);
    push(queue, true);
    push(queue, 'x');
    push(queue, word);
    push(queue, 12 ns);
    push_string(queue, "hello");
    push_integer(queues(0), -5);
    push_std_ulogic_vector(queues(1), std_ulogic_vector(to_unsigned(3, 4)));
    i := pop(queue);
    b := pop(queue);
    c := pop(queue);
    v := pop(queue);
    t := pop(queue);
    assert i = 17 and b and c = 'x' report "scalar round trip" severity error;
    assert v = word report "vector round trip: " & to_hstring(v) severity error;
    assert t = 12 ns report "time round trip: " & time'image(t) severity error;
    assert pop_string(queue) = "hello" severity error;
    assert pop_integer(queues(0)) = -5 severity error;
    assert pop_std_ulogic_vector(queues(1)) = "0011" severity error;
    assert integer'(pop(queue)) = 0 or is_empty(queue) severity note;
    assert decode(encode(integer'(42))) = integer'(42) severity error;
    assert boolean'(decode(encode(false))) = false severity error;
    assert decode(encode(std_ulogic'('Z'))) = std_ulogic'('Z') severity error;
    report "queue lengths " & to_string(length(queue)) & " " & to_string(length(queues(0)));
    flush(queue);
    wait;
  end process;
end architecture;
