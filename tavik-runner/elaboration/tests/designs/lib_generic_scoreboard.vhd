-- Generic queues and scoreboards in the style of open-source verification libraries: packages with a
-- `type` generic and `is <>` subprogram generics, a protected queue of access cells, a scoreboard built
-- on an instance of the queue, instantiated for integers, std_logic_vector and records (also records of
-- unconstrained elements, each value with its own lengths).
library ieee;
use ieee.std_logic_1164.all;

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

package generic_scoreboard_pkg is
  generic (
    type expected_t;
    type actual_t;
    function match (a : actual_t; e : expected_t) return boolean is <>;
    function expected_image (e : expected_t) return string is <>;
    function actual_image (a : actual_t) return string is <>;
    name : string := "scoreboard";
    stop_on_error : boolean := false
  );

  package expected_queue_pkg is new work.generic_queue_pkg
    generic map (element_t => expected_t, to_string => expected_image);

  type scoreboard_t is protected
    procedure push_expected (e : expected_t);
    procedure check_actual (a : actual_t);
    impure function pending return natural;
    impure function checked return natural;
    impure function errors return natural;
    procedure final_report;
  end protected;
end package;

package body generic_scoreboard_pkg is
  type scoreboard_t is protected body
    variable queue : expected_queue_pkg.queue_t;
    variable n_checked, n_errors : natural := 0;

    procedure push_expected (e : expected_t) is
    begin
      queue.push(e);
    end procedure;

    procedure check_actual (a : actual_t) is
    begin
      n_checked := n_checked + 1;
      if queue.is_empty then
        n_errors := n_errors + 1;
        report name & ": unexpected " & actual_image(a) severity error;
        return;
      end if;
      if not match(a, queue.peek) then
        n_errors := n_errors + 1;
        report name & ": got " & actual_image(a) & ", expected " & expected_image(queue.peek)
          severity error;
        assert not stop_on_error report name & ": stopping" severity failure;
      end if;
      queue.drop;
    end procedure;

    impure function pending return natural is
    begin
      return queue.size;
    end function;

    impure function checked return natural is
    begin
      return n_checked;
    end function;

    impure function errors return natural is
    begin
      return n_errors;
    end function;

    procedure final_report is
    begin
      report name & ": " & integer'image(n_checked) & " checked, " & integer'image(n_errors)
        & " errors, " & integer'image(queue.size) & " pending " & queue.image;
    end procedure;
  end protected body;
end package body;

library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;

package bus_item_pkg is
  type bus_item_t is record
    addr : unsigned(7 downto 0);
    data : std_logic_vector(15 downto 0);
    write : boolean;
  end record;

  -- A packet of any length, named by a tag of any length.
  type packet_t is record
    tag : string;
    payload : std_logic_vector;
  end record;

  function to_string (item : bus_item_t) return string;
  function to_string (packet : packet_t) return string;
  function match (a : std_logic_vector; e : bus_item_t) return boolean;
  function match (a, e : integer) return boolean;
  function match (a, e : std_logic_vector) return boolean;
  function hex (v : std_logic_vector) return string;
end package;

package body bus_item_pkg is
  function direction (write : boolean) return string is
  begin
    if write then
      return " W";
    end if;
    return " R";
  end function;

  function to_string (item : bus_item_t) return string is
  begin
    return "(" & to_hstring(item.addr) & (1 to 1 => ':') & to_hstring(item.data)
      & direction(item.write) & ")";
  end function;

  function to_string (packet : packet_t) return string is
  begin
    return packet.tag & "=" & to_hstring(packet.payload);
  end function;

  function match (a : std_logic_vector; e : bus_item_t) return boolean is
  begin
    return a = e.data;
  end function;

  function match (a, e : integer) return boolean is
  begin
    return a = e;
  end function;

  function match (a, e : std_logic_vector) return boolean is
  begin
    return (a ?= e) = '1';
  end function;

  function hex (v : std_logic_vector) return string is
  begin
    return "x" & to_hstring(v);
  end function;
end package body;

library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
use work.bus_item_pkg.all;

package int_queue_pkg is new work.generic_queue_pkg generic map (element_t => integer, to_string => integer'image);

library ieee;
use ieee.std_logic_1164.all;
use work.bus_item_pkg.all;

package slv_queue_pkg is new work.generic_queue_pkg
  generic map (element_t => std_logic_vector(7 downto 0), to_string => hex);

library ieee;
use ieee.std_logic_1164.all;
use work.bus_item_pkg.all;

package item_scoreboard_pkg is new work.generic_scoreboard_pkg
  generic map (expected_t => bus_item_t, actual_t => std_logic_vector, expected_image => to_string,
               actual_image => hex, name => "items");

library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
use work.bus_item_pkg.all;

entity producer is
  generic (count : positive := 6);
  port (clk : in std_logic; data : out std_logic_vector(15 downto 0); valid : out std_logic);
end entity;

architecture rtl of producer is
begin
  process (clk)
    variable n : natural := 0;
  begin
    if rising_edge(clk) then
      valid <= '0';
      if n < count then
        data <= std_logic_vector(to_unsigned(n * 257, 16)) when n /= 4 else x"DEAD";
        valid <= '1';
        n := n + 1;
      end if;
    end if;
  end process;
end architecture;

library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
use work.bus_item_pkg.all;
use work.int_queue_pkg.all;

entity tb is
end entity;

architecture test of tb is
  function to_str (v : std_logic_vector) return string is
  begin
    return to_string(v);
  end function;

  package int_board_pkg is new work.generic_scoreboard_pkg
    generic map (expected_t => integer, actual_t => integer, expected_image => integer'image,
                 actual_image => integer'image, name => "ints");
  package slv_board_pkg is new work.generic_scoreboard_pkg
    generic map (expected_t => std_logic_vector, actual_t => std_logic_vector, match => match,
                 expected_image => to_str, actual_image => to_str, name => "vectors");
  subtype small_t is natural range 0 to 99;
  package small_queue_pkg is new work.generic_queue_pkg
    generic map (element_t => small_t, to_string => integer'image);

  package packet_queue_pkg is new work.generic_queue_pkg generic map (element_t => packet_t);

  procedure show (packet : packet_t) is
  begin
    report "packet " & to_string(packet) & " sizes " & integer'image(packet.tag'length) & "/"
      & integer'image(packet.payload'length);
  end procedure;

  shared variable ints : queue_t;
  shared variable packets : packet_queue_pkg.queue_t;
  shared variable bytes : work.slv_queue_pkg.queue_t;
  shared variable items : work.item_scoreboard_pkg.scoreboard_t;
  shared variable int_board : int_board_pkg.scoreboard_t;
  shared variable slv_board : slv_board_pkg.scoreboard_t;
  shared variable small : small_queue_pkg.queue_t;
  signal clk : std_logic := '0';
  signal data : std_logic_vector(15 downto 0);
  signal valid : std_logic;
  signal done : boolean := false;
begin
  clk <= not clk after 5 ns when not done;
  dut : entity work.producer generic map (count => 6) port map (clk, data, valid);

  monitor : process (all)
  begin
    if rising_edge(clk) and valid = '1' then
      items.check_actual(data);
    end if;
  end process;

  stimulus : process
    variable v : integer;
    variable item : bus_item_t;
  begin
    for i in 1 to 5 loop
      ints.push(i * i);
    end loop;
    report "ints " & ints.image & " size " & integer'image(ints.size);
    v := ints.pop;
    report "popped " & integer'image(v) & " peek " & integer'image(ints.peek) & " has 16 "
      & boolean'image(ints.contains(16)) & " has 2 " & boolean'image(ints.contains(2));
    ints.flush;
    report "flushed, empty " & boolean'image(ints.is_empty);

    bytes.push(x"A5");
    bytes.push("0101ZZ-1");
    report "bytes " & bytes.image & " has A5 " & boolean'image(bytes.contains(x"A5"));

    small.push(5);
    small.push(small_t'high);
    report "small " & small.image;

    packets.push((tag => "ack", payload => x"1"));
    packets.push((tag => "burst-write", payload => x"0123456789AB"));
    packets.push((tag => "", payload => "01"));
    report "packets " & packets.image & " has ack " & boolean'image(packets.contains(("ack", x"1")))
      & " has ack/2 " & boolean'image(packets.contains(("ack", x"2")));
    show(packets.pop);
    show(packets.peek);
    show(packets.pop);
    packets.flush;
    report "packets left " & integer'image(packets.size);

    for n in 0 to 5 loop
      item := (addr => to_unsigned(n, 8), data => std_logic_vector(to_unsigned(n * 257, 16)),
               write => n mod 2 = 0);
      items.push_expected(item);
    end loop;
    items.push_expected((x"FF", x"FFFF", false));

    int_board.push_expected(3);
    int_board.push_expected(4);
    int_board.check_actual(3);
    int_board.check_actual(5);
    int_board.check_actual(6);
    int_board.final_report;

    slv_board.push_expected("1-0-");
    slv_board.push_expected("0000");
    slv_board.check_actual("1100");
    slv_board.check_actual("0001");
    slv_board.final_report;

    wait for 100 ns;
    done <= true;
    items.final_report;
    report "items checked " & integer'image(items.checked) & " errors " & integer'image(items.errors)
      & " pending " & integer'image(items.pending);
    wait;
  end process;
end architecture;
