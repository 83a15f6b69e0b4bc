-- A generic queue package (a linked list in a protected type, of a generic element type with a generic
-- image function) instantiated for packet records; four queues, an expected and an in-flight one per
-- channel. A two-channel pipeline model delays packets by different latencies; the bench pushes packets,
-- pops them when the pipeline delivers and compares them.
package queue_pkg is
  generic (type element_t; function image(e : element_t) return string);
  type queue_t is protected
    procedure push(e : element_t);
    impure function pop return element_t;
    impure function size return natural;
    impure function head_image return string;
  end protected;
end package;

package body queue_pkg is
  type queue_t is protected body
    type node_t;
    type node_ptr is access node_t;
    type node_t is record
      value : element_t;
      next_node : node_ptr;
    end record;
    variable head, tail : node_ptr := null;
    variable count      : natural := 0;

    procedure push(e : element_t) is
      variable n : node_ptr := new node_t'(value => e, next_node => null);
    begin
      if tail = null then
        head := n;
      else
        tail.next_node := n;
      end if;
      tail := n;
      count := count + 1;
    end procedure;

    impure function pop return element_t is
      variable n : node_ptr := head;
      variable e : element_t;
    begin
      assert n /= null report "pop from an empty queue" severity failure;
      e := n.value;
      head := n.next_node;
      if head = null then
        tail := null;
      end if;
      deallocate(n);
      count := count - 1;
      return e;
    end function;

    impure function size return natural is
    begin
      return count;
    end function;

    impure function head_image return string is
    begin
      if head = null then
        return "(empty)";
      end if;
      return image(head.value);
    end function;
  end protected body;
end package body;

library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;

package packet_pkg is
  type bytes is array (natural range <>) of unsigned(7 downto 0);
  type packet_t is record
    id      : natural;
    channel : natural range 0 to 1;
    length  : natural range 0 to 16;
    payload : bytes(0 to 15);
  end record;
  function image(p : packet_t) return string;
  function make(id : natural; channel : natural; length : positive) return packet_t;
end package;

package body packet_pkg is
  function image(p : packet_t) return string is
  begin
    return "packet " & integer'image(p.id) & " of " & integer'image(p.length) & " bytes";
  end function;

  function make(id : natural; channel : natural; length : positive) return packet_t is
    variable p : packet_t := (id => id, channel => channel, length => length, payload => (others => x"00"));
  begin
    for i in 0 to length - 1 loop
      p.payload(i) := to_unsigned((id * 31 + i * 7) mod 256, 8);
    end loop;
    return p;
  end function;
end package body;

library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
use work.packet_pkg.all;

package packet_queue is new work.queue_pkg generic map (element_t => packet_t, image => image);

library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
use std.env.all;
use work.packet_pkg.all;
use work.packet_queue.all;

entity tb is
  generic (PACKETS : positive := 60);
end entity;

architecture bench of tb is
  shared variable expected0, expected1, in_flight0, in_flight1 : queue_t;

  impure function in_flight_size(ch : natural) return natural is
  begin
    if ch = 1 then
      return in_flight1.size;
    end if;
    return in_flight0.size;
  end function;
  signal clk     : std_ulogic := '0';
  signal running : boolean := true;
  signal deliver : std_ulogic_vector(0 to 1) := "00";
begin
  clk <= not clk after 5 ns when running;

  -- the pipeline: channel 0 delivers the packet after 3 cycles, channel 1 after 7
  pipeline : for ch in 0 to 1 generate
    process
    begin
      wait until rising_edge(clk) and in_flight_size(ch) > 0;
      for k in 1 to 3 + 4 * ch loop
        wait until rising_edge(clk);
      end loop;
      deliver(ch) <= '1';
      wait until rising_edge(clk);
      deliver(ch) <= '0';
    end process;
  end generate;

  source : process
    variable p : packet_t;
  begin
    for n in 0 to PACKETS - 1 loop
      wait until rising_edge(clk);
      p := make(n, n mod 3 mod 2, 1 + n mod 16);
      if p.channel = 0 then
        expected0.push(p);
        in_flight0.push(p);
      else
        expected1.push(p);
        in_flight1.push(p);
      end if;
    end loop;
    wait;
  end process;

  sink : process
    variable got, want : packet_t;
    variable matched   : natural := 0;
    variable errors    : natural := 0;
    variable bytes_seen : natural := 0;
  begin
    loop
      wait until rising_edge(clk);
      for ch in 0 to 1 loop
        if deliver(ch) = '1' then
          if ch = 0 then
            got := in_flight0.pop;
            want := expected0.pop;
          else
            got := in_flight1.pop;
            want := expected1.pop;
          end if;
          if got /= want then
            report "channel " & integer'image(ch) & ": got " & image(got) & ", expected " & image(want)
              severity error;
            errors := errors + 1;
          else
            matched := matched + 1;
            bytes_seen := bytes_seen + got.length;
          end if;
        end if;
      end loop;
      exit when matched + errors = PACKETS;
    end loop;
    report integer'image(matched) & " packets matched, " & integer'image(bytes_seen) & " bytes, "
      & integer'image(errors) & " errors, queues left " & integer'image(expected0.size + expected1.size)
      & " " & expected0.head_image & " at " & time'image(now);
    running <= false;
    finish;
  end process;
end architecture;
