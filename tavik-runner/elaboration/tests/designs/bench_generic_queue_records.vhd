-- A generic queue package instantiated for records, used through a protected type by two processes.
package queue_g is
  generic (type item; capacity : positive);
  type item_array is array (natural range <>) of item;
  type queue is protected
    procedure put (x : item; ok : out boolean);
    procedure take (x : out item; ok : out boolean);
    impure function length return natural;
  end protected queue;
end package queue_g;

package body queue_g is
  type queue is protected body
    variable cells : item_array(0 to capacity - 1);
    variable first, count : natural := 0;
    procedure put (x : item; ok : out boolean) is
    begin
      ok := count < capacity;
      if count < capacity then
        cells((first + count) mod capacity) := x;
        count := count + 1;
      end if;
    end procedure;
    procedure take (x : out item; ok : out boolean) is
    begin
      ok := count > 0;
      if count > 0 then
        x := cells(first);
        first := (first + 1) mod capacity;
        count := count - 1;
      end if;
    end procedure;
    impure function length return natural is
    begin
      return count;
    end function;
  end protected body queue;
end package body queue_g;

package packets is
  type kind_t is (data, ctrl, idle);
  type packet is record
    kind : kind_t;
    id : natural;
    payload : bit_vector(7 downto 0);
  end record;
  package packet_queue is new work.queue_g generic map (item => packet, capacity => 4);
end package packets;

use work.packets.all;

entity tb is
end entity tb;

architecture sim of tb is
  shared variable q : packet_queue.queue;
  signal produced : natural := 0;

  function byte_of (n : natural) return bit_vector is
    variable v : bit_vector(7 downto 0);
    variable k : natural := n;
  begin
    for b in 0 to 7 loop
      v(b) := bit'val(k mod 2);
      k := k / 2;
    end loop;
    return v;
  end function;
begin
  producer : process
    variable ok : boolean;
  begin
    for i in 1 to 7 loop
      q.put((kind => kind_t'val(i mod 3), id => i, payload => byte_of(i * 37)), ok);
      if not ok then
        report "queue full, packet " & integer'image(i) & " dropped" severity warning;
      end if;
      produced <= i;
      wait for 2 ns;
    end loop;
    wait;
  end process;

  consumer : process
    variable p : packet;
    variable ok : boolean;
  begin
    wait for 9 ns;
    loop
      q.take(p, ok);
      exit when not ok;
      report "took " & kind_t'image(p.kind) & " #" & integer'image(p.id) & " payload " & to_string(p.payload)
        & ", " & integer'image(q.length) & " left";
    end loop;
    wait for 10 ns;
    q.take(p, ok);
    report "late take: " & boolean'image(ok) & " id " & integer'image(p.id) & ", produced "
      & integer'image(produced);
    wait;
  end process;
end architecture sim;
