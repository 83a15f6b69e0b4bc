-- A generic package of queue operations on a generic element type, instantiated for two element types
-- and used inside a generic-type FIFO entity and a bench
library ieee;
use ieee.std_logic_1164.all;

package queue_generic is
  generic (type elem_t; DEPTH : positive; NULL_ELEM : elem_t);
  type store_t is array (0 to DEPTH - 1) of elem_t;
  type queue_t is record
    store : store_t;
    head, count : natural range 0 to DEPTH;
  end record;
  constant EMPTY_QUEUE : queue_t := (store => (others => NULL_ELEM), head => 0, count => 0);
  procedure push(q : inout queue_t; e : elem_t; ok : out boolean);
  procedure pop(q : inout queue_t; e : out elem_t; ok : out boolean);
  function peek(q : queue_t) return elem_t;
end package;

package body queue_generic is
  procedure push(q : inout queue_t; e : elem_t; ok : out boolean) is
  begin
    ok := q.count < DEPTH;
    if q.count < DEPTH then
      q.store((q.head + q.count) mod DEPTH) := e;
      q.count := q.count + 1;
    end if;
  end procedure;

  procedure pop(q : inout queue_t; e : out elem_t; ok : out boolean) is
  begin
    ok := q.count > 0;
    e := NULL_ELEM;
    if q.count > 0 then
      e := q.store(q.head);
      q.head := (q.head + 1) mod DEPTH;
      q.count := q.count - 1;
    end if;
  end procedure;

  function peek(q : queue_t) return elem_t is
  begin
    if q.count = 0 then return NULL_ELEM; end if;
    return q.store(q.head);
  end function;
end package body;

library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;

package types_pkg is
  type packet is record
    id   : unsigned(3 downto 0);
    data : std_logic_vector(7 downto 0);
  end record;
  constant NO_PACKET : packet := (id => x"0", data => x"00");
  function image(p : packet) return string;
end package;

package body types_pkg is
  function image(p : packet) return string is
  begin
    return "#" & to_hstring(p.id) & ":" & to_hstring(p.data);
  end function;
end package body;

library ieee;
use ieee.std_logic_1164.all;
use work.types_pkg.all;

package packet_queue is new work.queue_generic generic map (elem_t => packet, DEPTH => 4, NULL_ELEM => NO_PACKET);

-- A package instantiated only inside the FIFO's architecture, once per element type
package history_generic is
  generic (type elem_t; NAME : string);
  type pair_t is array (0 to 1) of elem_t;
  constant TITLE : string := NAME & "!";
end package;

library ieee;
use ieee.std_logic_1164.all;

-- A clocked FIFO of any element type, built on its own instance of the generic package
entity typed_fifo is
  generic (type elem_t; DEPTH : positive := 3; NULL_ELEM : elem_t);
  port (clk : in std_logic; wr : in std_logic; din : in elem_t; rd : in std_logic; dout : out elem_t;
        count : out natural);
end entity;

architecture rtl of typed_fifo is
  package q_pkg is new work.queue_generic generic map (elem_t => elem_t, DEPTH => DEPTH, NULL_ELEM => NULL_ELEM);
  use q_pkg.all;
  package history is new work.history_generic generic map (elem_t => elem_t, NAME => "fifo");
  signal last_two : history.pair_t := (others => NULL_ELEM);
begin
  assert history.TITLE = "fifo!" severity failure;
  process (clk)
    variable q : queue_t := EMPTY_QUEUE;
    variable ok : boolean;
    variable e : elem_t;
  begin
    if rising_edge(clk) then
      if rd = '1' then
        pop(q, e, ok);
        last_two <= (last_two(1), e);
      end if;
      if wr = '1' then push(q, din, ok); end if;
      dout <= peek(q);
      count <= q.count;
    end if;
  end process;
end architecture;

library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
use work.types_pkg.all;

entity tb is
end entity;

architecture sim of tb is
  package int_queue is new work.queue_generic generic map (elem_t => integer, DEPTH => 3, NULL_ELEM => -1);
  signal clk, wr, rd : std_logic := '0';
  signal din, dout : packet := NO_PACKET;
  signal count : natural;
  signal sdout : packet;
  signal scount : natural;
  signal rdin, rdout : real := 0.0;
  signal rcount : natural;
  signal tdout : packet;
  signal tcount : natural;
begin
  pf : entity work.typed_fifo generic map (elem_t => packet, NULL_ELEM => NO_PACKET)
    port map (clk, wr, din, rd, dout, count);
  sf : entity work.typed_fifo generic map (elem_t => packet, DEPTH => 2, NULL_ELEM => (x"F", x"EE"))
    port map (clk, wr, din, rd, sdout, scount);
  -- the same entity for a scalar element type: its package instance is made again for it
  rf : entity work.typed_fifo generic map (elem_t => real, DEPTH => 2, NULL_ELEM => -1.0)
    port map (clk, wr, rdin, rd, rdout, rcount);
  -- and the record type again after it
  tf : entity work.typed_fifo generic map (elem_t => packet, DEPTH => 1, NULL_ELEM => (x"7", x"77"))
    port map (clk, wr, din, rd, tdout, tcount);

  process
    use work.packet_queue.all;
    variable pq : work.packet_queue.queue_t := work.packet_queue.EMPTY_QUEUE;
    variable iq : int_queue.queue_t := int_queue.EMPTY_QUEUE;
    variable ok : boolean;
    variable p : packet;
    variable n : integer;
    procedure tick is
    begin
      clk <= '1'; wait for 5 ns; clk <= '0'; wait for 5 ns;
    end procedure;
  begin
    -- package-level queue in a variable
    for i in 1 to 5 loop
      push(pq, (to_unsigned(i, 4), std_logic_vector(to_unsigned(i * 17, 8))), ok);
      report "push packet " & integer'image(i) & " ok=" & boolean'image(ok);
    end loop;
    pop(pq, p, ok);
    report "popped " & image(p) & ", next " & image(peek(pq));
    for i in 10 to 13 loop
      int_queue.push(iq, i, ok);
    end loop;
    int_queue.pop(iq, n, ok);
    report "int queue head " & integer'image(n) & " count " & integer'image(iq.count);

    -- the clocked FIFOs
    wr <= '1';
    for i in 1 to 4 loop
      din <= (to_unsigned(i, 4), std_logic_vector(to_unsigned(255 - i, 8)));
      rdin <= real(i) * 1.5;
      tick;
    end loop;
    wr <= '0'; rd <= '1';
    tick;
    report "fifo head " & image(dout) & " count " & integer'image(count) & "; short fifo head "
      & image(sdout) & " count " & integer'image(scount) & "; real head " & real'image(rdout) & " count "
      & integer'image(rcount);
    tick; tick; tick;
    report "one-deep fifo drained: " & image(tdout) & " count " & integer'image(tcount);
    report "drained: " & image(dout) & " " & integer'image(count) & " " & image(sdout) & " "
      & real'image(rdout);
    wait;
  end process;
end architecture;
