-- VHDL-2008 generics beyond constants: a generic queue package instantiated for a record and for
-- an integer, a FIFO entity with a generic type and a generic function for its "almost full" policy,
-- and a reduction tree entity instantiated recursively. The bench pushes typed items through two
-- FIFO instances of different element types and checks order, counts and the reduced result.
library ieee;
use ieee.std_logic_1164.all;

package queue_generic_pkg is
  generic (type element_t; DEPTH : positive; EMPTY_VALUE : element_t);
  type storage_t is array (0 to DEPTH - 1) of element_t;
  type queue_t is record
    items : storage_t;
    head, count : natural;
  end record;
  constant NEW_QUEUE : queue_t := ((others => EMPTY_VALUE), 0, 0);
  procedure push(q : inout queue_t; e : element_t);
  procedure pop(q : inout queue_t; e : out element_t);
  function is_full(q : queue_t) return boolean;
  function length(q : queue_t) return natural;
end package;

package body queue_generic_pkg is
  procedure push(q : inout queue_t; e : element_t) is
  begin
    assert q.count < DEPTH report "push on a full queue" severity failure;
    q.items((q.head + q.count) mod DEPTH) := e;
    q.count := q.count + 1;
  end procedure;

  procedure pop(q : inout queue_t; e : out element_t) is
  begin
    assert q.count > 0 report "pop on an empty queue" severity failure;
    e := q.items(q.head);
    q.head := (q.head + 1) mod DEPTH;
    q.count := q.count - 1;
  end procedure;

  function is_full(q : queue_t) return boolean is
  begin
    return q.count = DEPTH;
  end function;

  function length(q : queue_t) return natural is
  begin
    return q.count;
  end function;
end package body;

library ieee;
use ieee.std_logic_1164.all;

package types_pkg is
  type beat_t is record
    data : std_logic_vector(7 downto 0);
    last : boolean;
  end record;
  constant IDLE_BEAT : beat_t := (x"00", false);
  function threshold_half(count, depth : natural) return boolean;
  function threshold_one_left(count, depth : natural) return boolean;
end package;

package body types_pkg is
  function threshold_half(count, depth : natural) return boolean is
  begin
    return 2 * count >= depth;
  end function;

  function threshold_one_left(count, depth : natural) return boolean is
  begin
    return count + 1 >= depth;
  end function;
end package body;

library ieee;
use ieee.std_logic_1164.all;

entity typed_fifo is
  generic (type item_t;
           DEPTH : positive;
           RESET_ITEM : item_t;
           function almost_full_policy(count, limit : natural) return boolean);
  port (clk : in std_logic;
        wr : in std_logic; din : in item_t;
        rd : in std_logic; dout : out item_t;
        count : out natural; almost_full : out boolean);
end entity;

architecture rtl of typed_fifo is
  package q_pkg is new work.queue_generic_pkg generic map (element_t => item_t, DEPTH => DEPTH,
                                                            EMPTY_VALUE => RESET_ITEM);
  use q_pkg.all;
begin
  process (clk)
    variable q : queue_t := NEW_QUEUE;
    variable e : item_t;
  begin
    if rising_edge(clk) then
      if rd = '1' and length(q) > 0 then
        pop(q, e);
        dout <= e;
      end if;
      if wr = '1' and not is_full(q) then
        push(q, din);
      end if;
      count <= length(q);
      almost_full <= almost_full_policy(length(q), DEPTH);
    end if;
  end process;
end architecture;

-- Sum of an integer array as a balanced tree of instances of itself.
entity sum_tree is
  generic (type word_array_t; N : positive; VALUES : integer_vector);
  port (total : out integer := 0);
end entity;

architecture recursive of sum_tree is
begin
  leaf : if N = 1 generate
    total <= VALUES(VALUES'low);
  else generate
    constant HALF : positive := N / 2;
    signal left_sum, right_sum : integer := 0;
  begin
    left_tree : entity work.sum_tree
      generic map (word_array_t => word_array_t, N => HALF, VALUES => VALUES(VALUES'low to VALUES'low + HALF - 1))
      port map (left_sum);
    right_tree : entity work.sum_tree
      generic map (word_array_t => word_array_t, N => N - HALF, VALUES => VALUES(VALUES'low + HALF to VALUES'high))
      port map (right_sum);
    total <= left_sum + right_sum;
  end generate;
end architecture;

library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
use work.types_pkg.all;

entity tb is
end entity;

architecture bench of tb is
  package int_queue is new work.queue_generic_pkg generic map (element_t => integer, DEPTH => 3, EMPTY_VALUE => -1);
  constant TREE_VALUES : integer_vector := (3, 1, 4, 1, 5, 9, 2, 6, 5, 3, 5);
  signal clk : std_logic := '0';
  signal stop : boolean := false;
  signal b_wr, b_rd, i_wr, i_rd : std_logic := '0';
  signal b_in, b_out : beat_t := IDLE_BEAT;
  signal i_in, i_out : integer := 0;
  signal b_count, i_count : natural;
  signal b_af, i_af : boolean;
  signal tree_total : integer;
begin
  clk <= not clk after 5 ns when not stop else '0';

  beats : entity work.typed_fifo
    generic map (item_t => beat_t, DEPTH => 4, RESET_ITEM => IDLE_BEAT, almost_full_policy => threshold_half)
    port map (clk, b_wr, b_in, b_rd, b_out, b_count, b_af);
  ints : entity work.typed_fifo
    generic map (item_t => integer, DEPTH => 5, RESET_ITEM => 0, almost_full_policy => threshold_one_left)
    port map (clk, i_wr, i_in, i_rd, i_out, i_count, i_af);
  tree : entity work.sum_tree generic map (word_array_t => integer_vector, N => TREE_VALUES'length,
                                           VALUES => TREE_VALUES)
    port map (tree_total);

  process
    use int_queue.all;
    variable q : int_queue.queue_t := int_queue.NEW_QUEUE;
    variable v : integer;
    variable errors : natural := 0;
  begin
    -- the package instance used directly in the bench
    push(q, 10);
    push(q, 20);
    pop(q, v);
    push(q, 30);
    push(q, 40);
    assert is_full(q) and v = 10 report "bench queue" severity error;
    pop(q, v);
    assert v = 20 and length(q) = 2 report "bench queue order" severity error;

    wait until rising_edge(clk);
    for i in 0 to 3 loop
      b_wr <= '1';
      b_in <= (std_logic_vector(to_unsigned(16#A0# + i, 8)), i = 3);
      i_wr <= '1';
      i_in <= i * i - 2;
      wait until rising_edge(clk);
    end loop;
    b_wr <= '0';
    i_wr <= '0';
    wait until falling_edge(clk);
    report "counts " & integer'image(b_count) & "/" & integer'image(i_count) & ", almost full "
           & boolean'image(b_af) & "/" & boolean'image(i_af);
    assert b_af and i_af report "almost-full policies" severity error;
    for i in 0 to 3 loop
      b_rd <= '1';
      i_rd <= '1';
      wait until rising_edge(clk);
      wait until falling_edge(clk);
      if b_out.data /= std_logic_vector(to_unsigned(16#A0# + i, 8)) or b_out.last /= (i = 3) or i_out /= i * i - 2 then
        errors := errors + 1;
        report "item " & integer'image(i) & ": " & to_hstring(b_out.data) & " " & boolean'image(b_out.last)
               & " " & integer'image(i_out) severity error;
      end if;
    end loop;
    b_rd <= '0';
    i_rd <= '0';
    wait until rising_edge(clk);
    report "tree sum " & integer'image(tree_total) & ", fifo errors " & integer'image(errors);
    assert tree_total = 44 report "sum tree" severity error;
    stop <= true;
    wait;
  end process;
end architecture;
