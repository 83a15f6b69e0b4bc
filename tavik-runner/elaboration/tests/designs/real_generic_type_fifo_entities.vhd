-- A FIFO entity over a generic element type with a generic image function, instantiated for a packet
-- record and for unsigned words; a generic queue package, instantiated per element type inside the
-- test bench's architecture, is the reference model, and a generic checker procedure compares them.
library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;

entity typed_fifo is
  generic (
    type element_t;
    DEPTH : positive := 4;
    function image(e : element_t) return string;
    NAME : string := "fifo");
  port (
    clk, rst : in std_logic;
    push : in std_logic;
    din : in element_t;
    pop : in std_logic;
    dout : out element_t;
    full, empty : out std_logic);
end entity;

architecture rtl of typed_fifo is
  type store_t is array (0 to DEPTH - 1) of element_t;
  signal store : store_t;
  signal head, tail : natural range 0 to DEPTH - 1 := 0;
  signal count : natural range 0 to DEPTH := 0;
begin
  full <= '1' when count = DEPTH else '0';
  empty <= '1' when count = 0 else '0';
  dout <= store(head);

  process (clk)
    variable pushed, popped : boolean;
  begin
    if rising_edge(clk) then
      if rst = '1' then
        head <= 0;
        tail <= 0;
        count <= 0;
      else
        pushed := push = '1' and count < DEPTH;
        popped := pop = '1' and count > 0;
        if push = '1' and not pushed then
          report NAME & ": push of " & image(din) & " while full dropped" severity warning;
        end if;
        if pushed then
          store(tail) <= din;
          tail <= (tail + 1) mod DEPTH;
        end if;
        if popped then
          head <= (head + 1) mod DEPTH;
        end if;
        if pushed and not popped then
          count <= count + 1;
        elsif popped and not pushed then
          count <= count - 1;
        end if;
      end if;
    end if;
  end process;
end architecture;

package queue_generic is
  generic (type item_t; CAPACITY : positive := 16);
  type queue_t is protected
    procedure put(x : item_t);
    impure function get return item_t;
    impure function length return natural;
  end protected;
end package;

package body queue_generic is
  type queue_t is protected body
    type items_t is array (0 to CAPACITY - 1) of item_t;
    variable items : items_t;
    variable first, n : natural := 0;
    procedure put(x : item_t) is
    begin
      assert n < CAPACITY report "model queue overflow" severity failure;
      items((first + n) mod CAPACITY) := x;
      n := n + 1;
    end procedure;
    impure function get return item_t is
      variable x : item_t;
    begin
      assert n > 0 report "model queue underflow" severity failure;
      x := items(first);
      first := (first + 1) mod CAPACITY;
      n := n - 1;
      return x;
    end function;
    impure function length return natural is
    begin
      return n;
    end function;
  end protected body;
end package body;

library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;

package packet_pkg is
  type kind_t is (ctrl, data, status);
  type packet_t is record
    kind : kind_t;
    id : natural range 0 to 255;
    payload : std_logic_vector(7 downto 0);
  end record;
  constant NULL_PACKET : packet_t := (ctrl, 0, x"00");
  function image(p : packet_t) return string;
  function word_image(w : unsigned) return string;
end package;

package body packet_pkg is
  function image(p : packet_t) return string is
  begin
    return kind_t'image(p.kind) & "#" & integer'image(p.id) & ":" & to_hstring(p.payload);
  end function;

  function word_image(w : unsigned) return string is
  begin
    return "0x" & to_hstring(w);
  end function;
end package body;

library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
use work.packet_pkg.all;

entity tb is
end entity;

architecture sim of tb is
  subtype word_t is unsigned(11 downto 0);

  package packet_queues is new work.queue_generic generic map (item_t => packet_t);
  package word_queues is new work.queue_generic generic map (item_t => word_t, CAPACITY => 8);

  shared variable packet_model : packet_queues.queue_t;
  shared variable word_model : word_queues.queue_t;

  signal clk : std_logic := '0';
  signal rst : std_logic := '1';
  signal done : boolean := false;

  signal p_push, p_pop, p_full, p_empty : std_logic := '0';
  signal p_din, p_dout : packet_t := NULL_PACKET;
  signal w_push, w_pop, w_full, w_empty : std_logic := '0';
  signal w_din, w_dout : word_t := (others => '0');

  procedure check_equal
    generic (type t; function show(x : t) return string)
    parameter (got, expected : t; what : string; errors : inout natural) is
  begin
    if got /= expected then
      report what & ": got " & show(got) & ", expected " & show(expected) severity error;
      errors := errors + 1;
    end if;
  end procedure;

  procedure check_packet is new check_equal generic map (t => packet_t, show => image);
  procedure check_word is new check_equal generic map (t => word_t, show => word_image);
begin
  clk <= not clk after 5 ns when not done;

  packets : entity work.typed_fifo
    generic map (element_t => packet_t, DEPTH => 3, image => image, NAME => "packets")
    port map (clk, rst, p_push, p_din, p_pop, p_dout, p_full, p_empty);

  words : entity work.typed_fifo
    generic map (element_t => word_t, image => word_image, NAME => "words")
    port map (clk => clk, rst => rst, push => w_push, din => w_din, pop => w_pop, dout => w_dout,
              full => w_full, empty => w_empty);

  stimulus : process
    variable errors : natural := 0;
    variable p : packet_t;
    variable sent, received : natural := 0;
  begin
    wait until rising_edge(clk);
    rst <= '0';
    -- Packets: push four into a three-deep FIFO, the last is dropped.
    for i in 0 to 3 loop
      p := (kind_t'val(i mod 3), i * 17, std_logic_vector(to_unsigned(i * 33 + 1, 8)));
      p_din <= p;
      p_push <= '1';
      wait until rising_edge(clk);
      if p_full = '0' then
        packet_model.put(p);
        sent := sent + 1;
      end if;
    end loop;
    p_push <= '0';
    while p_empty = '0' loop
      check_packet(p_dout, packet_model.get, "packet " & integer'image(received), errors);
      report "popped " & image(p_dout);
      p_pop <= '1';
      wait until rising_edge(clk);
      p_pop <= '0';
      received := received + 1;
      wait until rising_edge(clk);
    end loop;
    -- Words: interleave pushes and pops.
    for i in 0 to 9 loop
      w_din <= to_unsigned(i * 291 mod 4096, 12);
      w_push <= '1';
      w_pop <= '1' when i mod 3 = 2 else '0';
      wait until rising_edge(clk);
      if w_full = '0' then
        word_model.put(w_din);
      end if;
      if w_pop = '1' and w_empty = '0' then
        check_word(w_dout, word_model.get, "word pop " & integer'image(i), errors);
      end if;
    end loop;
    w_push <= '0';
    w_pop <= '0';
    wait until rising_edge(clk);
    report "packets sent " & integer'image(sent) & " received " & integer'image(received) & ", words left in model "
      & integer'image(word_model.length) & ", head " & word_image(w_dout) & ", errors " & integer'image(errors);
    done <= true;
    wait;
  end process;
end architecture;
