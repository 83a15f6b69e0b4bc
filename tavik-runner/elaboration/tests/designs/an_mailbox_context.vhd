-- Queues of string accesses keyed by 'INSTANCE_NAME and 'PATH_NAME in a protected mailbox, a context
-- declaration, aliases of subprograms with signatures, procedures overloaded with signal and constant
-- parameters, TO_01 and STD_MATCH.
library ieee;
use ieee.std_logic_1164.all;
use std.textio.all;

package msg_pkg is
  type string_ptr is access string;
  type node_t;
  type node_ptr is access node_t;
  type node_t is record
    text : string_ptr;
    next_node : node_ptr;
  end record;

  type mailbox_t is protected
    procedure send(key : string; msg : string);
    impure function receive(key : string) return string;
    impure function pending(key : string) return natural;
    impure function total return natural;
  end protected;

  procedure put(variable l : inout line; s : string);
  procedure put(variable l : inout line; i : integer);
  procedure put(variable l : inout line; v : std_ulogic_vector);
  procedure put(signal s : in std_ulogic; variable l : inout line);
  procedure put(constant c : in boolean; variable l : inout line);
end package;

package body msg_pkg is
  type queue_t;
  type queue_ptr is access queue_t;
  type queue_t is record
    key : string_ptr;
    head, tail : node_ptr;
    count : natural;
    next_queue : queue_ptr;
  end record;

  type mailbox_t is protected body
    variable queues : queue_ptr;
    variable total_v : natural := 0;

    impure function find(key : string; create : boolean) return queue_ptr is
      variable q : queue_ptr := queues;
    begin
      while q /= null loop
        if q.key.all = key then
          return q;
        end if;
        q := q.next_queue;
      end loop;
      if create then
        q := new queue_t'(key => new string'(key), head => null, tail => null, count => 0,
                          next_queue => queues);
        queues := q;
      end if;
      return q;
    end function;

    procedure send(key : string; msg : string) is
      variable q : queue_ptr := find(key, true);
      variable n : node_ptr := new node_t;
    begin
      n.text := new string'(msg);
      if q.tail = null then
        q.head := n;
      else
        q.tail.next_node := n;
      end if;
      q.tail := n;
      q.count := q.count + 1;
      total_v := total_v + 1;
    end procedure;

    impure function receive(key : string) return string is
      variable q : queue_ptr := find(key, false);
      variable n : node_ptr;
    begin
      if q = null or q.head = null then
        return "";
      end if;
      n := q.head;
      q.head := n.next_node;
      if q.head = null then
        q.tail := null;
      end if;
      q.count := q.count - 1;
      total_v := total_v - 1;
      return n.text.all;
    end function;

    impure function pending(key : string) return natural is
      variable q : queue_ptr := find(key, false);
    begin
      if q = null then
        return 0;
      end if;
      return q.count;
    end function;

    impure function total return natural is
    begin
      return total_v;
    end function;
  end protected body;

  procedure put(variable l : inout line; s : string) is
  begin
    write(l, s);
  end procedure;
  procedure put(variable l : inout line; i : integer) is
  begin
    write(l, i);
  end procedure;
  procedure put(variable l : inout line; v : std_ulogic_vector) is
  begin
    write(l, to_string(v));
  end procedure;
  procedure put(signal s : in std_ulogic; variable l : inout line) is
  begin
    write(l, string'("sig:") & std_ulogic'image(s));
  end procedure;
  procedure put(constant c : in boolean; variable l : inout line) is
  begin
    write(l, string'("const:") & boolean'image(c));
  end procedure;
end package body;

context msg_context is
  library ieee;
  use ieee.std_logic_1164.all;
  use ieee.numeric_std.all;
  use std.textio.all;
end context;

context work.msg_context;
use work.msg_pkg.all;
entity producer is
  generic (WIDTH : positive := 4);
  port (clk : in std_ulogic; done : out boolean);
end entity;

architecture rtl of producer is
  constant key : string := producer'instance_name;
begin
  process
    variable count : unsigned(WIDTH - 1 downto 0) := (others => '0');
    variable bits : std_ulogic_vector(WIDTH - 1 downto 0);
  begin
    done <= false;
    for i in count'range loop
      bits(i) := '1' when i mod 2 = 0 else 'Z';
    end loop;
    report "producer " & key & " bits " & to_string(bits) & " to_01 " & to_string(to_01(unsigned(bits)));
    wait;
  end process;
end architecture;

context work.msg_context;
use work.msg_pkg.all;
entity tb is
end entity;

architecture sim of tb is
  shared variable mbox : mailbox_t;
  signal clk : std_ulogic := '0';
  signal done : boolean;
  alias put_str is put [line, string];
  alias put_int is put [line, integer];
  alias match is std_match [std_ulogic_vector, std_ulogic_vector return boolean];
  constant key_a : string := tb'path_name & "a";
begin
  u_prod : entity work.producer generic map (WIDTH => 6) port map (clk => clk, done => done);

  process
    variable l : line;
    variable m : line;
    variable ok : boolean;
    variable q : std_ulogic_vector(3 downto 0) := "1X0H";
  begin
    mbox.send(key_a, "hello");
    mbox.send(key_a, "world");
    mbox.send(tb'instance_name & "u_prod", "to producer");
    report "pending " & integer'image(mbox.pending(key_a)) & " total " & integer'image(mbox.total) &
      " key " & key_a;
    m := new string'(mbox.receive(key_a));
    put_str(l, "got ");
    put(l, m.all);
    put(l, string'(" "));
    put_int(l, mbox.pending(key_a));
    put(l, string'(" "));
    put(l, q);
    put(l, string'(" "));
    put(clk, l);
    put(l, string'(" "));
    put(true, l);
    writeline(output, l);
    deallocate(m);
    m := new string'(mbox.receive("nobody"));
    ok := m'length /= 0;
    report "nobody " & boolean'image(ok) & " null " & boolean'image(m = null) & " left " & integer'image(mbox.total);
    report "match " & boolean'image(match("1-0X", "1100")) & " " & boolean'image(match("1-0-", "1100")) &
      " " & boolean'image(std_match(std_ulogic'('H'), '1')) & " to_01 " & to_string(to_01(unsigned'("1HLZ"), '1'));
    wait;
  end process;
end architecture;
