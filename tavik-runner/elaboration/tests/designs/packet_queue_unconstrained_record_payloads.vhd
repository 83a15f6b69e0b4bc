-- Packets as records with an unconstrained payload field: a generator function returns packets of
-- different lengths, a protected queue keeps them through access values to the unconstrained record type
-- (allocated with qualified aggregates and with the packet's own value), and a checker compares the
-- popped packets field by field, reporting lengths, bounds and a hex dump of each payload.
library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;

package packet_pkg is
  subtype byte_t is std_logic_vector(7 downto 0);
  type byte_vector is array (natural range <>) of byte_t;
  type packet_t is record
    id : natural;
    kind : character;
    payload : byte_vector;
  end record;
  type packet_ptr is access packet_t;

  function make_packet(id : natural; len : positive) return packet_t;
  function dump(p : packet_t) return string;

  type packet_queue_t is protected
    procedure push(p : packet_t);
    impure function pop return packet_t;
    impure function size return natural;
    impure function peek_length return natural;
  end protected;
end package;

package body packet_pkg is
  function make_packet(id : natural; len : positive) return packet_t is
    variable p : packet_t(payload(0 to len - 1));
  begin
    p.id := id;
    p.kind := character'val(character'pos('a') + id mod 26);
    for i in p.payload'range loop
      p.payload(i) := std_logic_vector(to_unsigned((id * 16 + i) mod 256, 8));
    end loop;
    return p;
  end function;

  function dump(p : packet_t) return string is
    function bytes(v : byte_vector) return string is
    begin
      if v'length = 0 then
        return "";
      elsif v'length = 1 then
        return to_hstring(v(v'low));
      end if;
      return to_hstring(v(v'low)) & " " & bytes(v(v'low + 1 to v'high));
    end function;
  begin
    return "#" & integer'image(p.id) & " " & p.kind & " [" & integer'image(p.payload'low) & ":"
      & integer'image(p.payload'high) & "] " & bytes(p.payload);
  end function;

  type packet_queue_t is protected body
    type node_t;
    type node_ptr is access node_t;
    type node_t is record
      item : packet_ptr;
      next_node : node_ptr;
    end record;
    variable head, tail : node_ptr;
    variable count : natural := 0;

    procedure push(p : packet_t) is
      variable n : node_ptr := new node_t'(item => new packet_t'(p), next_node => null);
    begin
      if tail = null then
        head := n;
      else
        tail.next_node := n;
      end if;
      tail := n;
      count := count + 1;
    end procedure;

    impure function pop return packet_t is
      variable n : node_ptr := head;
      variable p : packet_ptr := n.item;
      variable r : packet_t(payload(p.payload'range)) := p.all;
    begin
      head := n.next_node;
      if head = null then
        tail := null;
      end if;
      deallocate(n);
      deallocate(p);
      count := count - 1;
      return r;
    end function;

    impure function size return natural is
    begin
      return count;
    end function;

    impure function peek_length return natural is
    begin
      return head.item.payload'length;
    end function;
  end protected body;
end package body;

library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
use work.packet_pkg.all;

entity tb is
end entity;

architecture sim of tb is
  shared variable queue : packet_queue_t;
  signal pushed : natural := 0;
begin
  producer : process
    variable p : packet_t(payload(1 to 3));
  begin
    for i in 1 to 4 loop
      queue.push(make_packet(i, i * 2 - 1));
      pushed <= pushed + 1;
      wait for 2 ns;
    end loop;
    p := (id => 9, kind => 'z', payload => (x"de", x"ad", x"00"));
    queue.push(p);
    queue.push((id => 10, kind => '!', payload => (5 to 6 => x"ee")));
    pushed <= pushed + 2;
    wait;
  end process;

  consumer : process
    variable errors : natural := 0;

    procedure check_next(expected : packet_t) is
      constant got : packet_t := queue.pop;
    begin
      report dump(got);
      if got /= expected then
        errors := errors + 1;
        report "expected " & dump(expected) severity error;
      end if;
    end procedure;
  begin
    wait until pushed = 6;
    report "queued " & integer'image(queue.size) & ", first length " & integer'image(queue.peek_length);
    for i in 1 to 4 loop
      check_next(make_packet(i, i * 2 - 1));
    end loop;
    check_next((id => 9, kind => 'z', payload => (x"DE", x"AD", x"01")));
    check_next((id => 10, kind => '!', payload => (0 to 1 => x"EE")));
    report "errors " & integer'image(errors) & ", left " & integer'image(queue.size);
    wait;
  end process;
end architecture;
