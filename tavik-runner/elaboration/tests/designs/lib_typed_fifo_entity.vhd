-- A FIFO entity whose data type and image function are generics of the entity, passed on to an instance
-- of a generic queue package in its architecture; two instances over integers and byte vectors.
package generic_queue_pkg is
  generic (
    type element_t;
    function to_string (e : element_t) return string is <>;
    function "=" (l, r : element_t) return boolean is <>
  );

  type queue_t is protected
    procedure push (e : element_t);
    impure function pop return element_t;
    impure function peek return element_t;
    procedure drop;
    impure function size return natural;
    impure function is_empty return boolean;
    impure function contains (e : element_t) return boolean;
    impure function image return string;
    procedure flush;
  end protected;
end package;

package body generic_queue_pkg is
  type queue_t is protected body
    type cell_t;
    type cell_ptr_t is access cell_t;
    type cell_t is record
      value : element_t;
      next_cell : cell_ptr_t;
    end record;
    variable head, tail, popped : cell_ptr_t := null;
    variable count : natural := 0;

    procedure push (e : element_t) is
      variable cell : cell_ptr_t := new cell_t'(value => e, next_cell => null);
    begin
      if tail = null then
        head := cell;
      else
        tail.next_cell := cell;
      end if;
      tail := cell;
      count := count + 1;
    end procedure;

    -- The cell popped last stays allocated until the next pop, so that its value can be returned without
    -- a variable of the element type (which may be unconstrained).
    impure function pop return element_t is
    begin
      assert head /= null report "pop from an empty queue" severity failure;
      deallocate(popped);
      popped := head;
      head := head.next_cell;
      if head = null then
        tail := null;
      end if;
      count := count - 1;
      return popped.value;
    end function;

    procedure drop is
    begin
      assert head /= null report "drop from an empty queue" severity failure;
      deallocate(popped);
      popped := head;
      head := head.next_cell;
      if head = null then
        tail := null;
      end if;
      count := count - 1;
    end procedure;

    impure function peek return element_t is
    begin
      assert head /= null report "peek into an empty queue" severity failure;
      return head.value;
    end function;

    impure function size return natural is
    begin
      return count;
    end function;

    impure function is_empty return boolean is
    begin
      return count = 0;
    end function;

    impure function contains (e : element_t) return boolean is
      variable cell : cell_ptr_t := head;
    begin
      while cell /= null loop
        if cell.value = e then
          return true;
        end if;
        cell := cell.next_cell;
      end loop;
      return false;
    end function;

    -- The cells from the given position on, separated by commas.
    impure function image_from (position : natural) return string is
      variable cell : cell_ptr_t := head;
    begin
      for i in 1 to position loop
        cell := cell.next_cell;
      end loop;
      if cell = null then
        return "";
      elsif cell.next_cell = null then
        return to_string(cell.value);
      end if;
      return to_string(cell.value) & ", " & image_from(position + 1);
    end function;

    impure function image return string is
    begin
      return "[" & image_from(0) & "]";
    end function;

    procedure flush is
    begin
      while head /= null loop
        drop;
      end loop;
    end procedure;
  end protected body;
end package body;

library ieee;
use ieee.std_logic_1164.all;
entity typed_fifo is
  generic (type data_t; function image (d : data_t) return string; DEPTH : positive := 4;
           NAME : string := "fifo");
  port (clk : in std_logic; push : in boolean; din : in data_t; pop : in boolean; dout : out data_t;
        count : out natural);
end entity;
architecture model of typed_fifo is
  package q_pkg is new work.generic_queue_pkg generic map (element_t => data_t, to_string => image);
  shared variable q : q_pkg.queue_t;
begin
  process (clk)
  begin
    if rising_edge(clk) then
      if pop and not q.is_empty then
        dout <= q.pop;
      end if;
      if push then
        assert q.size < DEPTH report NAME & " overflow" severity error;
        q.push(din);
      end if;
      count <= q.size;
      report NAME & " holds " & q.image;
    end if;
  end process;
end architecture;

library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
entity tb is end;
architecture a of tb is
  signal clk : std_logic := '0';
  signal push, pop : boolean := false;
  signal din_i, dout_i : integer := 0;
  signal din_v, dout_v : std_logic_vector(7 downto 0) := (others => '0');
  signal n_i, n_v : natural;
  function vimage (v : std_logic_vector) return string is begin return to_hstring(v); end;
begin
  clk <= not clk after 5 ns when now < 60 ns;
  ints : entity work.typed_fifo generic map (data_t => integer, image => integer'image, DEPTH => 2, NAME => "ints")
    port map (clk, push, din_i, pop, dout_i, n_i);
  vecs : entity work.typed_fifo generic map (data_t => std_logic_vector(7 downto 0), image => vimage, NAME => "vecs")
    port map (clk => clk, push => push, din => din_v, pop => pop, dout => dout_v, count => n_v);
  process
  begin
    for i in 1 to 3 loop
      push <= true; din_i <= i * 10; din_v <= std_logic_vector(to_unsigned(i * 17, 8));
      wait until rising_edge(clk);
    end loop;
    push <= false; pop <= true;
    wait until rising_edge(clk);
    wait until rising_edge(clk);
    pop <= false;
    wait for 1 ns;
    report "out " & integer'image(dout_i) & " " & to_hstring(dout_v) & " counts " & integer'image(n_i) & integer'image(n_v);
    wait;
  end process;
end;
