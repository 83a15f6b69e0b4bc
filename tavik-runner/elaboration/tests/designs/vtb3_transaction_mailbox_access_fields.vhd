-- Transactions as records with access fields: a producer builds packets whose payload is an access to
-- an integer_vector and whose note is a line, posts them to a shared protected mailbox, and a consumer
-- takes them out and checks them against a summary sent through a signal of an array of records.
library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
use std.textio.all;

package txn_pkg is
  type payload_ptr is access integer_vector;
  type packet_t is record
    id : natural;
    kind : character;
    payload : payload_ptr;
    note : line;
  end record;

  type summary_t is record
    id : natural;
    length : natural;
    checksum : unsigned(7 downto 0);
  end record;
  type summary_array is array (natural range <>) of summary_t;

  type node_t;
  type node_ptr is access node_t;
  type node_t is record
    pkt : packet_t;
    next_node : node_ptr;
  end record;

  type mailbox_t is protected
    procedure put(id : natural; kind : character; data : integer_vector; msg : string);
    -- Takes the oldest packet out; its fields are then read with the functions below.
    procedure get(id : out natural; kind : out character);
    impure function payload return integer_vector;
    impure function note return string;
    impure function size return natural;
  end protected;

  function checksum(v : integer_vector) return unsigned;
end package;

package body txn_pkg is
  function checksum(v : integer_vector) return unsigned is
    variable s : unsigned(7 downto 0) := x"00";
  begin
    for i in v'range loop
      s := s + to_unsigned(v(i) mod 256, 8);
    end loop;
    return s;
  end function;

  type mailbox_t is protected body
    variable head, tail : node_ptr;
    variable current : packet_t;
    variable count : natural := 0;

    procedure put(id : natural; kind : character; data : integer_vector; msg : string) is
      variable n : node_ptr;
    begin
      n := new node_t;
      n.pkt.id := id;
      n.pkt.kind := kind;
      n.pkt.payload := new integer_vector'(data);
      write(n.pkt.note, msg);
      if tail = null then
        head := n;
      else
        tail.next_node := n;
      end if;
      tail := n;
      count := count + 1;
    end procedure;

    procedure get(id : out natural; kind : out character) is
      variable n : node_ptr;
    begin
      assert head /= null report "get from an empty mailbox" severity failure;
      deallocate(current.payload);
      deallocate(current.note);
      assert current.payload = null and current.note = null report "deallocate leaves null" severity error;
      n := head;
      current := n.pkt;
      id := current.id;
      kind := current.kind;
      head := n.next_node;
      if head = null then
        tail := null;
      end if;
      deallocate(n);
      count := count - 1;
    end procedure;

    impure function payload return integer_vector is
    begin
      return current.payload.all;
    end function;

    impure function note return string is
    begin
      return current.note.all;
    end function;

    impure function size return natural is
    begin
      return count;
    end function;
  end protected body;
end package body;

library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
use std.textio.all;
use work.txn_pkg.all;

entity tb is
end entity;

architecture bench of tb is
  constant n_packets : positive := 6;
  shared variable mbox : mailbox_t;
  signal summaries : summary_array(1 to n_packets);
  signal posted : natural := 0;
  signal done : boolean := false;
begin
  producer : process
    variable pkt : packet_t;
    variable sums : summary_array(1 to n_packets);
  begin
    for i in 1 to n_packets loop
      pkt.id := i;
      if i mod 2 = 0 then pkt.kind := 'W'; else pkt.kind := 'R'; end if;
      pkt.payload := new integer_vector(0 to i + 1);
      for k in pkt.payload'range loop
        pkt.payload(k) := i * 37 + k * k;
      end loop;
      pkt.note := null;
      write(pkt.note, "pkt" & integer'image(i) & " len " & integer'image(pkt.payload'length));
      sums(i) := (id => i, length => pkt.payload'length, checksum => checksum(pkt.payload.all));
      mbox.put(pkt.id, pkt.kind, pkt.payload.all, pkt.note.all);
      deallocate(pkt.payload);
      deallocate(pkt.note);
      summaries <= sums;
      posted <= i;
      wait for 3 ns;
    end loop;
    wait;
  end process;

  consumer : process
    variable id, got, errors : natural := 0;
    variable kind : character;

    procedure check_packet(id : natural; kind : character; v : integer_vector; note : string) is
      constant expected : summary_t := summaries(id);
    begin
      if v'length /= expected.length or checksum(v) /= expected.checksum then
        errors := errors + 1;
        report "packet " & integer'image(id) & " mismatch" severity error;
      end if;
      report note & " kind " & kind & " sum " & to_hstring(checksum(v)) & " last " &
        integer'image(v(v'high)) & " ascending " & boolean'image(v'ascending) & " " &
        to_string(expected.checksum);
    end procedure;
  begin
    while got < n_packets loop
      wait until posted'event or mbox.size > 0 for 10 ns;
      while mbox.size > 0 loop
        mbox.get(id, kind);
        got := got + 1;
        check_packet(id, kind, mbox.payload, mbox.note);
      end loop;
    end loop;
    report "received " & integer'image(got) & " with " & integer'image(errors) & " errors, left " &
      integer'image(mbox.size) & ", length of last summary " & integer'image(summaries(n_packets).length);
    done <= true;
    wait;
  end process;
end architecture;
