-- A transaction-level model: a producer builds bus transactions as records reached through access
-- values, queues them in linked lists kept per priority, a consumer process pops them through a
-- shared protected mailbox, and a reference model checks each against its own copy. Locals are
-- declared with 'subtype and 'element of the objects they copy, so the widths live in one place.
library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;

package tlm_pkg is
  type kind_t is (READ_T, WRITE_T, BURST_T, IDLE_T);
  type byte_array is array (natural range <>) of std_logic_vector(7 downto 0);
  -- a transaction as a value: what crosses a method call
  type txn_t is record
    id : natural;
    kind : kind_t;
    addr : unsigned(15 downto 0);
    payload : byte_array;
  end record;
  constant NO_BYTES : byte_array(0 to -1) := (others => x"00");

  type mailbox_t is protected
    procedure put(t : txn_t; priority : natural);
    impure function get return txn_t;
    impure function is_empty return boolean;
    impure function size return natural;
    impure function size(priority : natural) return natural;
  end protected;

  function image(t : txn_t) return string;
  function checksum(b : byte_array) return natural;
end package;

package body tlm_pkg is
  type txn_ptr is access txn_t;
  type node_t;
  type node_ptr is access node_t;
  type node_t is record
    txn : txn_ptr;
    next_node : node_ptr;
  end record;
  type queue_t is record
    head, tail : node_ptr;
    size : natural;
  end record;
  type queue_array is array (0 to 2) of queue_t;

  type mailbox_t is protected body
    variable queues : queue_array := (others => (null, null, 0));
    variable last : txn_ptr;

    procedure put(t : txn_t; priority : natural) is
      variable n : node_ptr := new node_t;
    begin
      n.txn := new txn_t'(t);
      if queues(priority).tail = null then
        queues(priority).head := n;
      else
        queues(priority).tail.next_node := n;
      end if;
      queues(priority).tail := n;
      queues(priority).size := queues(priority).size + 1;
    end procedure;

    impure function is_empty return boolean is
    begin
      return size = 0;
    end function;

    impure function get return txn_t is
      variable n : node_ptr;
    begin
      -- the transaction returned by the previous call is no longer needed
      deallocate(last);
      for p in queue_array'range loop
        if queues(p).head /= null then
          n := queues(p).head;
          queues(p).head := n.next_node;
          if queues(p).head = null then
            queues(p).tail := null;
          end if;
          queues(p).size := queues(p).size - 1;
          last := n.txn;
          deallocate(n);
          return last.all;
        end if;
      end loop;
      report "get from an empty mailbox" severity failure;
    end function;

    impure function size return natural is
      variable total : natural := 0;
    begin
      for p in queue_array'range loop
        total := total + queues(p).size;
      end loop;
      return total;
    end function;

    impure function size(priority : natural) return natural is
    begin
      return queues(priority).size;
    end function;
  end protected body;

  function checksum(b : byte_array) return natural is
    variable s : natural := 0;
  begin
    for i in b'range loop
      s := (s * 31 + to_integer(unsigned(b(i)))) mod 65521;
    end loop;
    return s;
  end function;

  function image(t : txn_t) return string is
  begin
    if t.payload'length = 0 then
      return "#" & integer'image(t.id) & " " & kind_t'image(t.kind) & " @" & to_hstring(t.addr);
    end if;
    return "#" & integer'image(t.id) & " " & kind_t'image(t.kind) & " @" & to_hstring(t.addr) & " len " &
           integer'image(t.payload'length) & " sum " & integer'image(checksum(t.payload));
  end function;
end package body;

library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
use work.tlm_pkg.all;

entity tb is
end entity;

architecture tlm of tb is
  shared variable mbox : mailbox_t;
  signal produced, consumed : natural := 0;
  signal kick : bit := '0';
  signal producer_done : boolean := false;
begin
  producer : process
    variable proto : txn_t(payload(0 to 3));
    variable a : proto.addr'subtype;
    variable e : proto.payload'element;
    variable burst : byte_array(0 to 8);
  begin
    for i in 1 to 9 loop
      a := to_unsigned(16#1000# + 16 * i, a'length);
      case i mod 3 is
        when 0 =>
          for j in 0 to i - 1 loop
            e := std_logic_vector(to_unsigned((i * 17 + j * 5) mod 256, e'length));
            burst(j) := e;
          end loop;
          mbox.put((id => i, kind => BURST_T, addr => a, payload => burst(0 to i - 1)), 0);
        when 1 =>
          mbox.put((i, WRITE_T, a, (x"a5", std_logic_vector(to_unsigned(i, 8)))), 1);
        when others =>
          mbox.put((i, READ_T, a, NO_BYTES), 2);
      end case;
      produced <= i;
      if i mod 3 = 0 then
        kick <= not kick;
        wait for 10 ns;
      end if;
    end loop;
    producer_done <= true;
    kick <= not kick;
    wait;
  end process;

  consumer : process
    -- what was consumed, kept as a linked history and freed at the end
    type hist_t;
    type hist_ptr is access hist_t;
    type hist_t is record
      id : natural;
      sum : natural;
      older : hist_ptr;
    end record;
    variable history, h : hist_ptr;
    variable seen : natural := 0;
    type id_array is array (natural range <>) of natural;
    constant order : id_array := (3, 1, 2, 6, 4, 5, 9, 7, 8);
    variable total_bytes, total_sum : natural := 0;

    procedure consume(t : txn_t) is
      constant sum : natural := checksum(t.payload);
    begin
      assert t.id = order(seen)
        report "out of order: " & image(t) & " expected #" & integer'image(order(seen)) severity error;
      report "consume " & image(t);
      total_bytes := total_bytes + t.payload'length;
      if t.kind = BURST_T then
        assert t.payload(t.payload'high) = std_logic_vector(to_unsigned((t.id * 17 + (t.id - 1) * 5) mod 256, 8))
          report "burst tail byte wrong" severity error;
      end if;
      history := new hist_t'(id => t.id, sum => sum, older => history);
      seen := seen + 1;
    end procedure;
  begin
    loop
      wait on kick;
      report "kick: " & integer'image(mbox.size) & " queued (" & integer'image(mbox.size(0)) & "/" &
             integer'image(mbox.size(1)) & "/" & integer'image(mbox.size(2)) & ")";
      while not mbox.is_empty loop
        consume(mbox.get);
      end loop;
      consumed <= seen;
      exit when producer_done;
    end loop;
    -- walk the history newest first and free it
    while history /= null loop
      h := history;
      total_sum := total_sum + h.sum;
      history := h.older;
      deallocate(h);
      assert h = null report "deallocate leaves the pointer set" severity error;
    end loop;
    report "consumed " & integer'image(seen) & " transactions, " & integer'image(total_bytes) &
           " payload bytes, checksum total " & integer'image(total_sum);
    assert seen = 9 report "lost transactions" severity failure;
    wait;
  end process;
end architecture;
