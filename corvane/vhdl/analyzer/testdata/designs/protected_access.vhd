-- Verification helpers: a protected scoreboard with a linked-list queue, a random
-- generator and binary file I/O.
library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
use ieee.math_real.all;

package scoreboard_pkg is
  type item_t is record
    id   : natural;
    data : std_logic_vector(31 downto 0);
  end record;

  type node_t;
  type node_ptr_t is access node_t;
  type node_t is record
    item : item_t;
    next_node : node_ptr_t;
  end record;

  type string_ptr_t is access string;
  type int_array_t is array (natural range <>) of integer;
  type int_array_ptr_t is access int_array_t;

  type scoreboard_t is protected
    procedure push (item : item_t);
    impure function pop return item_t;
    impure function is_empty return boolean;
    impure function size return natural;
    procedure check (actual : item_t);
    impure function errors return natural;
    procedure set_name (name : string);
    impure function get_name return string;
  end protected scoreboard_t;

  type random_t is protected
    procedure seed (s1, s2 : positive);
    impure function uniform_int (lo, hi : integer) return integer;
    impure function random_slv (width : positive) return std_logic_vector;
  end protected;
end package scoreboard_pkg;

package body scoreboard_pkg is
  type scoreboard_t is protected body
    variable head, tail : node_ptr_t := null;
    variable count : natural := 0;
    variable error_count : natural := 0;
    variable name_v : string_ptr_t := new string'("scoreboard");

    procedure push (item : item_t) is
      variable n : node_ptr_t;
    begin
      n := new node_t'(item => item, next_node => null);
      if tail = null then
        head := n;
      else
        tail.next_node := n;
      end if;
      tail := n;
      count := count + 1;
    end procedure;

    impure function pop return item_t is
      variable n : node_ptr_t := head;
      variable it : item_t;
    begin
      assert head /= null report "pop from an empty scoreboard" severity failure;
      it := n.all.item;
      head := n.next_node;
      if head = null then
        tail := null;
      end if;
      deallocate(n);
      count := count - 1;
      return it;
    end function;

    impure function is_empty return boolean is
    begin
      return head = null;
    end function;

    impure function size return natural is
    begin
      return count;
    end function;

    procedure check (actual : item_t) is
      variable expected : item_t;
    begin
      if is_empty then
        report name_v.all & ": unexpected item " & integer'image(actual.id) severity error;
        error_count := error_count + 1;
        return;
      end if;
      expected := pop;
      if expected /= actual then
        report name_v.all & ": mismatch on item " & integer'image(actual.id) &
               " expected " & to_hstring(expected.data) & " got " & to_hstring(actual.data)
          severity error;
        error_count := error_count + 1;
      end if;
    end procedure;

    impure function errors return natural is
    begin
      return error_count;
    end function;

    procedure set_name (name : string) is
    begin
      deallocate(name_v);
      name_v := new string'(name);
    end procedure;

    impure function get_name return string is
    begin
      return name_v.all;
    end function;
  end protected body scoreboard_t;

  type random_t is protected body
    variable s1_v : positive := 1;
    variable s2_v : positive := 7;

    procedure seed (s1, s2 : positive) is
    begin
      s1_v := s1;
      s2_v := s2;
    end procedure;

    impure function uniform_int (lo, hi : integer) return integer is
      variable r : real;
    begin
      uniform(s1_v, s2_v, r);
      return lo + integer(floor(r * real(hi - lo + 1)));
    end function;

    impure function random_slv (width : positive) return std_logic_vector is
      variable v : std_logic_vector(width - 1 downto 0);
    begin
      for i in v'range loop
        v(i) := '1' when uniform_int(0, 1) = 1 else '0';
      end loop;
      return v;
    end function;
  end protected body;
end package body scoreboard_pkg;

library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
use work.scoreboard_pkg.all;

entity tb_scoreboard is
end entity;

architecture sim of tb_scoreboard is
  shared variable sb : scoreboard_t;
  shared variable rng : random_t;
  signal data : std_logic_vector(31 downto 0);
  signal id : natural;
  signal strobe : boolean := false;

  type int_file_t is file of integer;
  type byte_file_t is file of character;
begin
  producer : process
    variable it : item_t;
  begin
    sb.set_name("tb_scoreboard");
    rng.seed(42, 17);
    for i in 0 to 9 loop
      it := (id => i, data => rng.random_slv(32));
      sb.push(it);
      data <= it.data;
      id <= it.id;
      strobe <= not strobe;
      wait for 10 ns;
    end loop;
    wait;
  end process;

  consumer : process (strobe)
  begin
    sb.check((id, data));
  end process;

  lists : process
    variable arr : int_array_ptr_t;
    variable total : integer := 0;
    variable head : node_ptr_t;
    variable walker : node_ptr_t;
    file ints : int_file_t;
    file bytes : byte_file_t open write_mode is "bytes.bin";
    variable n : integer;
  begin
    arr := new int_array_t(0 to 7);
    for i in arr'range loop
      arr(i) := i * 3;
    end loop;
    for i in arr.all'range loop
      total := total + arr(i);
    end loop;
    assert total = 84;
    deallocate(arr);
    assert arr = null;

    for i in 1 to 3 loop
      head := new node_t'((i, (others => '0')), head);
    end loop;
    walker := head;
    while walker /= null loop
      total := total + walker.item.id;
      walker := walker.next_node;
    end loop;

    file_open(ints, "ints.bin", write_mode);
    for i in 1 to 4 loop
      write(ints, i * i);
    end loop;
    file_close(ints);
    file_open(ints, "ints.bin", read_mode);
    while not endfile(ints) loop
      read(ints, n);
      total := total + n;
    end loop;
    file_close(ints);
    write(bytes, character'val(total mod 256));

    wait for 200 ns;
    report sb.get_name & " finished with " & integer'image(sb.errors) & " errors, " &
           integer'image(sb.size) & " left";
    wait;
  end process;
end architecture;
