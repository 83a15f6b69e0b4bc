-- Frames as an array of records whose fields are unconstrained, constrained by the signal that holds
-- them and passed through ports of an entity that reverses the byte order of each frame; a scoreboard
-- built from a generic package on std_logic_vector items compares the results.
library ieee;
use ieee.std_logic_1164.all;

package frame_pkg is
  type beat_t is record
    data : std_logic_vector;
    keep : std_logic_vector;
  end record;
  type frame_t is array (natural range <>) of beat_t;
  function swap_bytes(v : std_logic_vector) return std_logic_vector;
end package;

package body frame_pkg is
  function swap_bytes(v : std_logic_vector) return std_logic_vector is
    constant n : natural := v'length / 8;
    variable x : std_logic_vector(v'length - 1 downto 0) := v;
    variable r : std_logic_vector(v'length - 1 downto 0);
  begin
    for i in 0 to n - 1 loop
      r(8 * i + 7 downto 8 * i) := x(8 * (n - 1 - i) + 7 downto 8 * (n - 1 - i));
    end loop;
    return r;
  end function;
end package body;

package fifo_pkg is
  generic (type item_t; function image(x : item_t) return string);
  procedure put(x : item_t);
  impure function take return item_t;
  impure function depth return natural;
end package;

package body fifo_pkg is
  type node_t;
  type node_ptr is access node_t;
  type node_t is record
    item : item_t;
    next_node : node_ptr;
  end record;
  type list_t is protected
    procedure put(x : item_t);
    impure function take return item_t;
    impure function depth return natural;
  end protected;
  type list_t is protected body
    variable head, tail : node_ptr := null;
    variable n : natural := 0;
    procedure put(x : item_t) is
      variable p : node_ptr := new node_t'(x, null);
    begin
      if tail = null then
        head := p;
      else
        tail.next_node := p;
      end if;
      tail := p;
      n := n + 1;
    end procedure;
    impure function take return item_t is
      variable p : node_ptr := head;
      variable r : item_t := p.item;
    begin
      head := p.next_node;
      if head = null then
        tail := null;
      end if;
      deallocate(p);
      n := n - 1;
      return r;
    end function;
    impure function depth return natural is
    begin
      return n;
    end function;
  end protected body;
  shared variable list : list_t;
  procedure put(x : item_t) is
  begin
    list.put(x);
  end procedure;
  impure function take return item_t is
  begin
    return list.take;
  end function;
  impure function depth return natural is
  begin
    return list.depth;
  end function;
end package body;

library ieee;
use ieee.std_logic_1164.all;
package word_fifo is new work.fifo_pkg generic map (item_t => std_logic_vector(31 downto 0), image => to_hstring);

library ieee;
use ieee.std_logic_1164.all;
use work.frame_pkg.all;

entity swapper is
  port (frame_in : in frame_t; frame_out : out frame_t);
end entity;

architecture rtl of swapper is
begin
  process (frame_in)
  begin
    for i in frame_in'range loop
      frame_out(i).data <= swap_bytes(frame_in(i).data);
      frame_out(i).keep <= frame_in(i).keep(0 to frame_in(i).keep'length - 1);
    end loop;
  end process;
end architecture;

library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
use work.frame_pkg.all;

entity tb is
end entity;

architecture sim of tb is
  subtype frame4_t is frame_t(0 to 2)(data(31 downto 0), keep(0 to 3));
  signal tx, rx : frame4_t;
begin
  dut : entity work.swapper port map (frame_in => tx, frame_out => rx);

  process
    variable f : frame4_t;
    variable got : std_logic_vector(31 downto 0);
    variable bad : natural := 0;
  begin
    report "beat widths " & integer'image(tx(0).data'length) & "/" & integer'image(rx(2).keep'length) &
      " frame range " & integer'image(rx'low) & " to " & integer'image(rx'high);
    for round in 0 to 1 loop
      for i in f'range loop
        f(i).data := x"A0B0C0D0" or std_logic_vector(to_unsigned(16 * round + i, 32) sll (8 * i));
        f(i).keep := "1111";
      end loop;
      tx <= f;
      wait for 1 ns;
      for i in f'range loop
        work.word_fifo.put(swap_bytes(f(i).data));
      end loop;
      for i in rx'range loop
        got := work.word_fifo.take;
        if rx(i).data /= got then
          bad := bad + 1;
        end if;
        report "round " & integer'image(round) & " beat " & integer'image(i) & " " & to_hstring(rx(i).data);
      end loop;
    end loop;
    report "mismatches=" & integer'image(bad) & " left in fifo=" & integer'image(work.word_fifo.depth);
    wait;
  end process;
end architecture;
